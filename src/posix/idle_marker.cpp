/*
 * Writes past stdio's buffer, so stdio is flushed first to keep the order.
 */
#include "terminal/idle_marker.h"

#include <unistd.h>

#include <cstdio>

void WriteIdleMarker() {
  std::fflush(stdout);
  [[maybe_unused]] auto written = write(STDOUT_FILENO, IdleMarker.data(), IdleMarker.size());
}
