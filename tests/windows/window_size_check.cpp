// Run in wine's console window (wineconsole) by wineconsole_test.sh: `window_size_check RESULT
// GAME SEED` starts the game in the same console and writes to RESULT, line by line, the console
// window's size in cells and its height in pixels before the game, at the game's first wait for a
// key (with the start of the game's top row), and after the game has ended (with its status). The
// wait for the window's height is the one wait on a clock: wine's window shows no other sign.
// The keys Enter and X end the game, from the help screen and from the notice alike.
#include <fstream>
#include <string>

#include "terminal/idle_marker.h"
#include "windows/windows_api.h"

namespace {

std::string CellsOf(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(buffer, &info);
  return std::to_string(info.srWindow.Right - info.srWindow.Left + 1) + "x" +
         std::to_string(info.srWindow.Bottom - info.srWindow.Top + 1);
}

long Height() {
  RECT pixels{};
  GetWindowRect(GetConsoleWindow(), &pixels);
  return pixels.bottom - pixels.top;
}

// wine's console window takes a new size a moment after the console's: its height in pixels
// once it is (or is not) the height given, or as it is after 5 s.
long HeightOnce(bool same, long height) {
  for (int tries = 0; tries < 250 && (Height() == height) != same; ++tries) Sleep(20);
  return Height();
}

HANDLE OpenConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// The start of the active screen buffer's top row, in ASCII.
std::string TopRow() {
  wchar_t cells[40]{};
  DWORD read = 0;
  ReadConsoleOutputCharacterW(OpenConsole(L"CONOUT$"), cells, 40, {0, 0}, &read);
  std::string text;
  for (DWORD i = 0; i < read; ++i) text += cells[i] < 128 ? static_cast<char>(cells[i]) : '?';
  return text;
}

// Reads the game's standard error until its first idle marker; false when it ends before one.
bool WaitForIdle(HANDLE errors) {
  std::string seen;
  char buffer[256];
  DWORD count = 0;
  while (seen.find(IdleMarker) == std::string::npos) {
    if (ReadFile(errors, buffer, sizeof buffer, &count, nullptr) == 0 || count == 0) return false;
    seen.append(buffer, count);
  }
  return true;
}

void Press(HANDLE input, wchar_t character, WORD key) {
  INPUT_RECORD records[2]{};
  for (int i = 0; i < 2; ++i) {
    records[i].EventType = KEY_EVENT;
    KEY_EVENT_RECORD& event = records[i].Event.KeyEvent;
    event.bKeyDown = i == 0 ? TRUE : FALSE;
    event.wRepeatCount = 1;
    event.wVirtualKeyCode = key;
    event.uChar.UnicodeChar = character;
  }
  DWORD written = 0;
  WriteConsoleInputW(input, records, 2, &written);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  std::ofstream result(argv[1], std::ios::binary);
  const std::string cellsBefore = CellsOf(GetStdHandle(STD_OUTPUT_HANDLE));
  const long before = Height();
  result << "before " << cellsBefore << " " << before << "px\n" << std::flush;

  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE errorsRead = nullptr;
  HANDLE errorsWrite = nullptr;
  CreatePipe(&errorsRead, &errorsWrite, &inherited, 0);
  SetHandleInformation(errorsRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  start.hStdError = errorsWrite;
  std::string command = std::string("\"") + argv[2] + "\" " + argv[3];
  PROCESS_INFORMATION game{};
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                     &game) == 0) {
    result << "the game did not start\n";
    return 1;
  }
  CloseHandle(errorsWrite);
  if (!WaitForIdle(errorsRead)) {
    result << "the game ended before its first wait\n";
    return 1;
  }
  const std::string cells = CellsOf(OpenConsole(L"CONOUT$"));
  result << "game " << cells << " " << HeightOnce(cells == cellsBefore, before) << "px " << TopRow()
         << "\n"
         << std::flush;

  const HANDLE input = OpenConsole(L"CONIN$");
  Press(input, L'\r', VK_RETURN);
  Press(input, L'x', 'X');
  DWORD status = 1;
  if (WaitForSingleObject(game.hProcess, 20000) != WAIT_OBJECT_0) {
    result << "the game did not end\n";
    TerminateProcess(game.hProcess, 1);
    return 1;
  }
  GetExitCodeProcess(game.hProcess, &status);
  result << "after " << CellsOf(GetStdHandle(STD_OUTPUT_HANDLE)) << " " << HeightOnce(true, before)
         << "px status " << status << "\n";
  return 0;
}
