#include "windows/idle_marker.h"

#include <cstdio>
#include <string>

#include "windows/windows_api.h"

void WriteIdleMarker() {
  std::fflush(stdout);
  const std::wstring wide(IdleMarker.begin(), IdleMarker.end());
  DWORD written = 0;
  WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), wide.data(), static_cast<DWORD>(wide.size()),
                &written, nullptr);
}
