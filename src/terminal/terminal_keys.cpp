#include "terminal/terminal_keys.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include <curses.h>
#include <term.h>

#include "terminal/terminal_signals.h"

namespace {

constexpr std::uint8_t CtrlZ = 26;

TKeyDecoder::TMillis Now() {
  return static_cast<TKeyDecoder::TMillis>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now().time_since_epoch())
                                               .count());
}

struct TTerminfoKey {
  const char* capability;
  TNamedKey key;
  TModifiers modifiers;
};

// The terminfo names of the keys that type no character.
constexpr TModifiers None{};
constexpr TModifiers Shift{true, false, false};
constexpr TTerminfoKey TerminfoKeys[] = {
    {"kcuu1", TNamedKey::Up, None},     {"kcud1", TNamedKey::Down, None},
    {"kcub1", TNamedKey::Left, None},   {"kcuf1", TNamedKey::Right, None},
    {"khome", TNamedKey::Home, None},   {"kend", TNamedKey::End, None},
    {"kpp", TNamedKey::PageUp, None},   {"knp", TNamedKey::PageDown, None},
    {"kich1", TNamedKey::Insert, None}, {"kdch1", TNamedKey::Delete, None},
    {"kUP", TNamedKey::Up, Shift},      {"kDN", TNamedKey::Down, Shift},
    {"kLFT", TNamedKey::Left, Shift},   {"kRIT", TNamedKey::Right, Shift},
    {"kHOM", TNamedKey::Home, Shift},   {"kEND", TNamedKey::End, Shift},
};

// kf1..kf12, then xterm's shifted, Ctrl and Alt function keys. kf37..kf48 are Ctrl+Shift, which a
// PC does not tell apart from Ctrl.
struct TFunctionKeyBank {
  int first;
  TModifiers modifiers;
};
constexpr TFunctionKeyBank FunctionKeyBanks[] = {
    {1, None}, {13, Shift}, {25, {false, false, true}}, {49, {false, true, false}}};

// A string capability of the terminal, or null where it has none.
const char* TerminfoString(const char* capability) {
  const char* bytes = tigetstr(capability);
  return bytes == reinterpret_cast<char*>(-1) ? nullptr : bytes;
}

}  // namespace

TTerminalKeys::TTerminalKeys(TCursesTerminal& terminal, TPresenter& presenter,
                             const TWindow& window)
    : terminal_(terminal), presenter_(presenter), window_(window) {
  LearnTerminalKeys();
}

void TTerminalKeys::LearnTerminalKeys() {
  for (const TTerminfoKey& entry : TerminfoKeys) {
    if (const char* bytes = TerminfoString(entry.capability)) {
      decoder_.AddSequence(bytes, entry.key, entry.modifiers);
    }
  }
  for (const TFunctionKeyBank& bank : FunctionKeyBanks) {
    for (int f = 0; f < 12; ++f) {
      const std::string name = "kf" + std::to_string(bank.first + f);
      if (const char* bytes = TerminfoString(name.c_str())) {
        const auto key = static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + f);
        decoder_.AddSequence(bytes, key, bank.modifiers);
      }
    }
  }
}

std::optional<std::uint8_t> TTerminalKeys::ReadKeyCode() {
  while (!ended_) {
    // A stop signal that came during the last wait wins over the keys that came before it.
    if (const int signal = terminal_signals::StopSignal()) {
      endSignal_ = signal;
      break;
    }
    if (const auto code = decoder_.Next()) {
      // The key is still passed on after the suspension: for the game it means nothing.
      if (*code == CtrlZ && !secondCodeNext_ && terminal_signals::JobControl()) Suspend();
      secondCodeNext_ = !secondCodeNext_ && *code == 0;
      return code;
    }
    HandleSignals();
    presenter_.Present(window_);
    const auto deadline = decoder_.Deadline();
    if (!deadline && idle_) idle_();
    int timeout = -1;
    if (deadline) {
      const TKeyDecoder::TMillis now = Now();
      timeout = *deadline > now ? static_cast<int>(*deadline - now) : 0;
    }
    if (!ReadBytes(timeout)) ended_ = true;
  }
  ended_ = true;
  return std::nullopt;
}

void TTerminalKeys::HandleSignals() {
  if (terminal_signals::TakeSuspend()) Suspend();
  if (terminal_signals::TakeRepaint()) {
    terminal_.TakeNewSize();
    presenter_.Repaint();
  }
}

void TTerminalKeys::Suspend() {
  terminal_.Stop();
  terminal_signals::SuspendSelf();
  terminal_.Resume();
  presenter_.Repaint();
}

bool TTerminalKeys::ReadBytes(int timeoutMillis) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  timespec timeout{timeoutMillis / 1000, (timeoutMillis % 1000) * 1000000L};
  // The flag and stop signals are let in only during the wait, which they interrupt.
  terminal_signals::EnterWait();
  const int ready =
      ppoll(&input, 1, timeoutMillis < 0 ? nullptr : &timeout, terminal_signals::WaitMask());
  const int error = errno;
  terminal_signals::LeaveWait();
  if (ready < 0) return error == EINTR;  // a signal: looked at on the next pass
  if (ready == 0) {
    decoder_.Tick(Now());
    return true;
  }
  char bytes[256];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)), Now());
    return true;
  }
  // 0 is the end of input; EIO a terminal that has gone. Either ends the keys, and nothing here
  // can turn into a busy loop.
  return count < 0 && (errno == EINTR || errno == EAGAIN);
}
