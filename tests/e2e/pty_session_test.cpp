// The harness itself: every descriptor it opens, it closes, whether the program ran or the
// harness could not start it.
#include <dirent.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"

namespace {

std::vector<int> OpenDescriptors() {
  std::vector<int> open;
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return open;
  const int own = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::stoi(entry->d_name);
    if (fd != own) open.push_back(fd);
  }
  closedir(folder);
  return open;
}

// The nth lowest descriptor number that is free now (1: the lowest).
int FreeDescriptor(int nth) {
  const std::vector<int> open = OpenDescriptors();
  for (int fd = 0;; ++fd) {
    if (std::find(open.begin(), open.end(), fd) == open.end() && --nth == 0) return fd;
  }
}

TEST(TPtySession, ClosesBothTerminalsAndTheirSidesOnceItEnds) {
  const std::vector<int> before = OpenDescriptors();
  {
    TPtySession game = Game({.SeparateInput = true});
    ASSERT_TRUE(game.WaitIdle());
    EXPECT_EQ(game.PendingInput(), 0);  // opens the terminal's own side too
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(TPtySession, AStartThatFailsLeavesNoDescriptorOpen) {
  const std::vector<int> before = OpenDescriptors();
  rlimit limits{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
  // Room for the input terminal's two descriptors, none for the program's terminal.
  rlimit tight = limits;
  tight.rlim_cur = static_cast<rlim_t>(FreeDescriptor(3));
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  const auto start = [] { TPtySession game = Game({.SeparateInput = true}); };
  EXPECT_THROW(start(), std::runtime_error);
  setrlimit(RLIMIT_NOFILE, &limits);
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
