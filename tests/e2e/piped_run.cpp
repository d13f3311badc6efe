/*
 * Runs a program to its end in a forked child: the child puts its descriptors in place and execs,
 * while the parent reads standard output to its end, then standard error, and then collects the
 * status.
 */
#include "e2e/piped_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

[[noreturn]] void RunChild(const std::vector<std::string>& argv, const char* outputFile,
                           const int (&out)[2], const int (&err)[2]) {
  const int null = open("/dev/null", O_RDONLY);
  dup2(null, STDIN_FILENO);
  dup2(outputFile != nullptr ? open(outputFile, O_WRONLY) : out[1], STDOUT_FILENO);
  dup2(err[1], STDERR_FILENO);
  for (int fd : {null, out[0], out[1], err[0], err[1]}) close(fd);
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
  pointers.push_back(nullptr);
  execv(pointers[0], pointers.data());
  // Reached when execv fails; _exit leaves the parent's copied stdio buffers unflushed.
  _exit(127);
}

}  // namespace

TPipedRun RunPiped(const std::vector<std::string>& argv, const char* outputFile) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child == 0) RunChild(argv, outputFile, out, err);
  // The parent's own write ends must go first: with one still open, the pipe has no end of file
  // and ReadAll would hang.
  close(out[1]);
  close(err[1]);
  TPipedRun run;
  run.Out = ReadAll(out[0]);
  run.Err = ReadAll(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}
