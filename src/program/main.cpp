// The game: its arguments first (--help and --version work without a terminal), then the game on
// the real terminal.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "program/command_line.h"
#include "program/play.h"

namespace {

// The error that kept text from reaching stream whole, or 0. Unbuffered (a character device on
// Windows, stdbuf -o0) or line buffered, the text's own write fails and the flush has nothing left
// to fail; fully buffered, the flush fails. Either leaves the stream's error flag set.
int WriteError(std::FILE* stream, const std::string& text) {
  if (std::fputs(text.c_str(), stream) == EOF) return errno;
  if (std::fflush(stream) != 0) return errno;
  return std::ferror(stream) != 0 ? EIO : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const TCommandLine line = ReadCommandLine(arguments);
  if (line.Play) return Play(line.Options);
  // A help that never arrived (a full disk, a closed pipe) is not a success.
  if (const int error = WriteError(stdout, line.Out); error != 0) {
    std::fprintf(stderr, "blackjack: cannot write to standard output: %s\n", std::strerror(error));
    return 1;
  }
  // A bad argument's message that cannot be written has nowhere else to go: its status tells.
  WriteError(stderr, line.Err);
  return line.Status;
}
