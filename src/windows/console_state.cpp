#include "windows/console_state.h"

#include <atomic>
#include <csignal>

#include "windows/windows_api.h"

namespace console_state {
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
};
TSaved saved;
std::atomic<bool> taken{false};
std::atomic<int> stopSignal{0};
std::atomic<bool> closed{false};
std::atomic<bool> resized{false};
std::atomic<int> lateStatus{1};
HANDLE wake = nullptr;       // set by the control handler
HANDLE givenBack = nullptr;  // set once the console has been given back
HANDLE lateEnd = nullptr;    // the timer of EndWithin

constexpr DWORD WaitForGivingBack = 4000;  // Windows ends the process after 5 s (close) at most

BOOL WINAPI OnControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
      return TRUE;  // processed input is off; one sent by another program is ignored too
    case CTRL_BREAK_EVENT:
      stopSignal = 2;
      SetEvent(wake);
      return TRUE;
    case CTRL_CLOSE_EVENT:
      closed = true;
      stopSignal = 1;
      break;
    default:  // logoff, shutdown
      stopSignal = 15;
      break;
  }
  // Windows ends the process when this returns: the key reader ends the game first.
  SetEvent(wake);
  WaitForSingleObject(givenBack, WaitForGivingBack);
  return TRUE;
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

void Install() {
  wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  givenBack = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnControl, TRUE);
  SetUnhandledExceptionFilter(OnCrash);
  std::signal(SIGABRT, OnAbort);
}

void Take(void* screen) {
  saved.Screen = screen;
  saved.In = GetStdHandle(STD_INPUT_HANDLE);
  saved.Out = GetStdHandle(STD_OUTPUT_HANDLE);
  GetConsoleMode(saved.In, &saved.InMode);
  GetConsoleMode(saved.Out, &saved.OutMode);
  saved.InCodePage = GetConsoleCP();
  saved.OutCodePage = GetConsoleOutputCP();
  GetConsoleCursorInfo(saved.Out, &saved.Cursor);
  taken = true;
}

void GiveBack() {
  if (taken.exchange(false)) {
    SetConsoleActiveScreenBuffer(saved.Out);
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
int StopSignal() {
  return stopSignal;
}
bool Closed() {
  return closed;
}
bool TakeRepaint() {
  return resized.exchange(false);
}
void MarkResize() {
  resized = true;
}

void EndWithin(int millis, int status) {
  lateStatus = status;
  if (lateEnd == nullptr) {
    CreateTimerQueueTimer(&lateEnd, nullptr, OnLateEnd, nullptr, static_cast<DWORD>(millis), 0,
                          WT_EXECUTEONLYONCE);
  }
}

}  // namespace console_state
