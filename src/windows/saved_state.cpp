#include "windows/saved_state.h"

#include <atomic>
#include <csignal>

#include "terminal/stop_request.h"
#include "windows/windows_api.h"

namespace saved_state {
namespace {

// The console as it was before the game, for the way out from any thread. These and the flags
// below are the platform's only globals (as the POSIX platform's signal handlers have theirs).
struct TSaved {
  HANDLE In = nullptr;
  HANDLE Out = nullptr;     // the player's screen buffer
  HANDLE Screen = nullptr;  // the game's
  DWORD InMode = 0;
  DWORD OutMode = 0;
  UINT InCodePage = 0;
  UINT OutCodePage = 0;
  CONSOLE_CURSOR_INFO Cursor{};
  COORD BufferSize{};  // the player's buffer and window, which the game's window may have grown
  SMALL_RECT Window{};
};
TSaved saved;
std::atomic<bool> taken{false};
std::atomic<TStopRequest> stopRequest{TStopRequest::None};
std::atomic<bool> resized{false};
std::atomic<int> lateStatus{1};
HANDLE wake = nullptr;       // set by the control handler
HANDLE givenBack = nullptr;  // set once the console has been given back
HANDLE lateEnd = nullptr;    // the timer of EndWithin

constexpr DWORD WaitForGivingBack = 4000;  // Windows ends the process after 5 s (close) at most

// What each control event asks for (None: nothing), and whether Windows ends the process once the
// handler returns (then the handler waits until the key reader has given the console back).
struct TControlEvent {
  DWORD Event;
  TStopRequest Stop;
  bool EndsOnReturn;
};
constexpr TControlEvent ControlEvents[] = {
    // Processed input is off, so this comes only from another program: ignored too.
    {CTRL_C_EVENT, TStopRequest::None, false},
    {CTRL_BREAK_EVENT, TStopRequest::Interrupt, false},  // status 130, as after SIGINT
    {CTRL_CLOSE_EVENT, TStopRequest::TerminalClosed, true},
    {CTRL_LOGOFF_EVENT, TStopRequest::Terminate, true},  // status 143, as after SIGTERM
    {CTRL_SHUTDOWN_EVENT, TStopRequest::Terminate, true},
};

// A closed window decides how the run ends, whatever comes after it.
void Request(TStopRequest stop) {
  TStopRequest seen = stopRequest.load();
  do {
    if (seen == TStopRequest::TerminalClosed) return;
  } while (!stopRequest.compare_exchange_weak(seen, stop));
}

BOOL WINAPI OnControl(DWORD event) {
  for (const TControlEvent& row : ControlEvents) {
    if (row.Event != event) continue;
    if (row.Stop == TStopRequest::None) return TRUE;
    Request(row.Stop);
    SetEvent(wake);  // an event that Install made: never refused
    if (row.EndsOnReturn) WaitForSingleObject(givenBack, WaitForGivingBack);
    return TRUE;
  }
  return FALSE;  // an event of no meaning here: the next handler's
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS*) {
  GiveBack();
  return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int) {
  GiveBack();
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

VOID CALLBACK OnLateEnd(PVOID, BOOLEAN) {
  GiveBack();
  ExitProcess(static_cast<UINT>(lateStatus.load()));
}

}  // namespace

bool Install() {
  wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  givenBack = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The filter's call has no failure to report, and the C library cannot refuse SIGABRT.
  SetUnhandledExceptionFilter(OnCrash);
  std::signal(SIGABRT, OnAbort);
  return wake != nullptr && givenBack != nullptr && SetConsoleCtrlHandler(OnControl, TRUE) != 0;
}

bool Take(void* screen) {
  saved.Screen = screen;
  saved.In = GetStdHandle(STD_INPUT_HANDLE);
  saved.Out = GetStdHandle(STD_OUTPUT_HANDLE);
  saved.InCodePage = GetConsoleCP();
  saved.OutCodePage = GetConsoleOutputCP();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleMode(saved.In, &saved.InMode) == 0 ||
      GetConsoleMode(saved.Out, &saved.OutMode) == 0 ||
      GetConsoleCursorInfo(saved.Out, &saved.Cursor) == 0 ||
      GetConsoleScreenBufferInfo(saved.Out, &info) == 0) {
    return false;
  }
  saved.BufferSize = info.dwSize;
  saved.Window = info.srWindow;
  taken = true;
  return true;
}

// On the way out each call gives back what it can, whatever the others did: a refusal has no
// remedy there but the buffer's, below.
void GiveBack() {
  if (taken.exchange(false)) {
    SetConsoleActiveScreenBuffer(saved.Out);
    // Windows gives the player's buffer its own window back; wine's console keeps the game's
    // size for it, so both are set again. The buffer must hold the window: where the window is
    // still larger than the buffer was, the buffer is refused until the window is smaller.
    if (saved.BufferSize.X > 0) {
      const bool sized = SetConsoleScreenBufferSize(saved.Out, saved.BufferSize) != 0;
      SetConsoleWindowInfo(saved.Out, TRUE, &saved.Window);
      if (!sized) SetConsoleScreenBufferSize(saved.Out, saved.BufferSize);
    }
    SetConsoleCursorInfo(saved.Out, &saved.Cursor);
    SetConsoleMode(saved.Out, saved.OutMode);
    SetConsoleMode(saved.In, saved.InMode);
    SetConsoleOutputCP(saved.OutCodePage);
    SetConsoleCP(saved.InCodePage);
  }
  if (givenBack != nullptr) SetEvent(givenBack);
}

void* WakeEvent() {
  return wake;
}
TStopRequest StopRequest() {
  return stopRequest;
}
bool TakeRepaint() {
  return resized.exchange(false);
}
void MarkResize() {
  resized = true;
}

void EndWithin(int millis, int status) {
  lateStatus = status;
  // Without the timer the orderly end goes on alone: the same giving back, with nothing to end
  // the process should the console hold it.
  if (lateEnd == nullptr) {
    CreateTimerQueueTimer(&lateEnd, nullptr, OnLateEnd, nullptr, static_cast<DWORD>(millis), 0,
                          WT_EXECUTEONLYONCE);
  }
}

}  // namespace saved_state
