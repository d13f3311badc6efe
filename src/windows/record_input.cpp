/*
 * Turns console input records into one result per wait: key bytes, a timeout, an interruption or
 * the end. Wait sleeps on the input buffer and saved_state's wake event together, then sends key
 * records through keys_ and marks a size change in saved_state. Records that yield neither lead to
 * another pass with only the remaining time.
 */
#include "windows/record_input.h"

#include "console/clock.h"
#include "windows/saved_state.h"
#include "windows/windows_api.h"

TTerminalInput::TWait TRecordInput::Wait(std::optional<TMillis> timeout) {
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE handles[] = {in, saved_state::WakeEvent()};
  const TMillis start = Now();
  for (;;) {
    DWORD millis = INFINITE;
    if (timeout) {
      const TMillis spent = Now() - start;
      // With a timeout of 100, 30 spent leaves 70; at 120 spent it is 0, as a negative difference
      // would become a huge DWORD.
      millis = spent >= *timeout ? 0 : static_cast<DWORD>(*timeout - spent);
    }
    const DWORD ready = WaitForMultipleObjects(2, handles, FALSE, millis);
    if (ready == WAIT_TIMEOUT) return {TEvent::Timeout, {}};
    // When both handles are signalled the wait reports the lower index, so pending input is read
    // first.
    if (ready == WAIT_OBJECT_0 + 1) return {TEvent::Interrupted, {}};
    if (ready != WAIT_OBJECT_0) return {TEvent::End, {}};

    std::array<INPUT_RECORD, 64> records{};
    DWORD count = 0;
    if (ReadConsoleInputW(in, records.data(), static_cast<DWORD>(records.size()), &count) == 0) {
      return {TEvent::End, {}};
    }
    bytes_.clear();
    bool resized = false;
    for (DWORD i = 0; i < count; ++i) {
      const INPUT_RECORD& record = records[i];
      if (record.EventType == KEY_EVENT) {
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        bytes_ += keys_.Bytes({.Down = key.bKeyDown != 0,
                               .VirtualKey = key.wVirtualKeyCode,
                               .Character = static_cast<char16_t>(key.uChar.UnicodeChar),
                               .State = key.dwControlKeyState,
                               .Repeat = key.wRepeatCount});
      } else if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
        resized = true;
      }
    }
    if (resized) saved_state::MarkResize();
    // The keys that came before the resize are decoded first; the resize is taken next pass.
    if (!bytes_.empty()) return {TEvent::Bytes, bytes_};
    if (resized) return {TEvent::Interrupted, {}};
  }
}

TTerminalInput::TMillis TRecordInput::Now() const {
  return MonotonicMillis();
}
