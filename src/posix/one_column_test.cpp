#include "posix/one_column.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// Sets a locale for the character type for one test, and puts the one before back.
class CharacterLocale {
 public:
  explicit CharacterLocale(const char* name) : before_(std::setlocale(LC_CTYPE, nullptr)) {
    set_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~CharacterLocale() { std::setlocale(LC_CTYPE, before_.c_str()); }
  bool Set() const { return set_; }

 private:
  std::string before_;
  bool set_ = false;
};

// The same characters one column wide or not under either locale: the C library's widths under
// UTF-8, the table of characters one column wide everywhere under C.
TEST(LocaleOneColumn, AgreesWithTheTableAndKnowsMoreUnderUtf8) {
  struct Case {
    const char* name;
    char32_t code;
    bool one;
  };
  const std::vector<Case> cases = {
      {"e acute", 0xE9, true},
      {"box drawing", 0x2500, true},
      {"combining acute", 0x301, false},
      {"combining enclosing circle", 0x20DD, false},
      {"zero width space", 0x200B, false},
      {"CJK ideograph", 0x4E2D, false},
      {"watch, drawn wide", 0x231A, false},
      {"emoji", 0x1F600, false},
      {"C1 control", 0x9B, false},
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    const CharacterLocale set(locale);
    ASSERT_TRUE(set.Set()) << locale;
    for (const Case& c : cases)
      EXPECT_EQ(LocaleOneColumn(c.code), c.one) << c.name << " in " << locale;
  }
  const CharacterLocale utf8("C.UTF-8");
  EXPECT_TRUE(LocaleOneColumn(0x5D0));  // Hebrew alef: one column, by the C library
}

}  // namespace
