#include "terminals/events.h"

#include <cstdio>
#include <cstdlib>
#include <string>

void SendEvent(std::string_view line) {
  const char* path = std::getenv("BLACKJACK_EVENTS");
  if (path == nullptr) return;
  // Opened for each line: the test holds the FIFO open for reading and writing, so the open never
  // blocks, and a line shorter than the buffer and PIPE_BUF goes out whole at the close.
  std::FILE* fifo = std::fopen(path, "a");
  if (fifo == nullptr) return;
  const std::string text = std::string(line) + "\n";
  std::fputs(text.c_str(), fifo);
  std::fclose(fifo);
}
