#include "posix/stdin_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "console/clock.h"
#include "posix/terminal_signals.h"

TTerminalInput::TWait TStdinInput::Wait(std::optional<TMillis> timeout) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  timespec span{};
  if (timeout) {
    span.tv_sec = static_cast<std::time_t>(*timeout / 1000);
    span.tv_nsec = static_cast<long>(*timeout % 1000) * 1000000L;
  }
  // The flag and stop signals are let in only during the wait, which they interrupt.
  terminal_signals::EnterWait();
  const int ready = ppoll(&input, 1, timeout ? &span : nullptr, terminal_signals::WaitMask());
  const int error = errno;
  terminal_signals::LeaveWait();
  if (ready < 0) return {error == EINTR ? TEvent::Interrupted : TEvent::End, {}};
  if (ready == 0) return {TEvent::Timeout, {}};
  const ssize_t count = read(STDIN_FILENO, bytes_.data(), bytes_.size());
  if (count > 0) {
    return {TEvent::Bytes, std::string_view(bytes_.data(), static_cast<std::size_t>(count))};
  }
  // 0 is the end of input; EIO a terminal that has gone. Either ends the keys, and nothing here
  // can turn into a busy loop.
  const bool again = count < 0 && (errno == EINTR || errno == EAGAIN);
  return {again ? TEvent::Interrupted : TEvent::End, {}};
}

TTerminalInput::TMillis TStdinInput::Now() const {
  return MonotonicMillis();
}
