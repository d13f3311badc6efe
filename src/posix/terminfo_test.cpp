#include "posix/terminfo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A folder for TERMINFO, with one file in it, removed with the test; TERMINFO set for the test.
class TTerminfoPlace {
 public:
  TTerminfoPlace(const std::string& file, const std::string& bytes) {
    std::string name =
        (std::filesystem::temp_directory_path() / "blackjack-terminfo-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) return;
    path_ = name;
    std::filesystem::create_directories(std::filesystem::path(path_ + "/" + file).parent_path());
    std::ofstream(path_ + "/" + file, std::ios::binary) << bytes;
    setenv("TERMINFO", path_.c_str(), 1);
  }
  ~TTerminfoPlace() {
    unsetenv("TERMINFO");
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  TTerminfoPlace(const TTerminfoPlace&) = delete;
  TTerminfoPlace& operator=(const TTerminfoPlace&) = delete;

 private:
  std::string path_;
};

// What tells a failed allocation from a missing entry: the entry's file is there and reads as one.
TEST(EntryReadable, FindsTheFilesThatCursesReads) {
  const std::string entry("\x1E\x02 the rest of an entry", 23);  // the extended numbers' magic
  const struct {
    const char* Name;
    const char* File;  // in TERMINFO, or none
    std::string Bytes;
    const char* Type;
    bool Readable;
  } cases[] = {
      {"a system entry", nullptr, "", "xterm-256color", true},
      {"no entry anywhere", nullptr, "", "blackjack-no-such-terminal", false},
      {"a name that leaves the folders", nullptr, "", "../x/xterm-256color", false},
      {"in TERMINFO, by its first letter", "b/blackjack-entry", entry, "blackjack-entry", true},
      {"in TERMINFO, by its first letter's code", "62/blackjack-entry", entry, "blackjack-entry",
       true},
      {"a file that is no entry", "b/blackjack-entry", "#!/bin/sh\n", "blackjack-entry", false},
      {"an empty file", "b/blackjack-entry", "", "blackjack-entry", false},
  };
  for (const auto& c : cases) {
    if (c.File == nullptr) {
      EXPECT_EQ(EntryReadable(c.Type), c.Readable) << c.Name;
      continue;
    }
    const TTerminfoPlace place(c.File, c.Bytes);
    EXPECT_EQ(EntryReadable(c.Type), c.Readable) << c.Name;
  }
}

}  // namespace
