/*
 * Writes the marker to standard error unless that handle is missing or GetConsoleMode succeeds,
 * which shows a console.
 */
#include "terminal/idle_marker.h"

#include "windows/windows_api.h"

void WriteIdleMarker() {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (error == nullptr || error == INVALID_HANDLE_VALUE || GetConsoleMode(error, &mode) != 0) {
    return;
  }
  DWORD written = 0;
  WriteFile(error, IdleMarker.data(), static_cast<DWORD>(IdleMarker.size()), &written, nullptr);
}
