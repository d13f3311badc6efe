#include "posix/one_column.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// Sets a locale for the character type for one test, and puts the one before back.
class TCharacterLocale {
 public:
  explicit TCharacterLocale(const char* name) : before_(std::setlocale(LC_CTYPE, nullptr)) {
    set_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~TCharacterLocale() { std::setlocale(LC_CTYPE, before_.c_str()); }
  bool Set() const { return set_; }

 private:
  std::string before_;
  bool set_ = false;
};

// The same characters one column wide or not under either locale: the C library's widths under
// UTF-8, the table of characters one column wide everywhere under C.
TEST(LocaleOneColumn, AgreesWithTheTableAndKnowsMoreUnderUtf8) {
  struct TCase {
    const char* Name;
    char32_t Code;
    bool One;
  };
  const std::vector<TCase> cases = {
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
    const TCharacterLocale set(locale);
    ASSERT_TRUE(set.Set()) << locale;
    for (const TCase& c : cases)
      EXPECT_EQ(LocaleOneColumn(c.Code), c.One) << c.Name << " in " << locale;
  }
  const TCharacterLocale utf8("C.UTF-8");
  EXPECT_TRUE(LocaleOneColumn(0x5D0));  // Hebrew alef: one column, by the C library
}

}  // namespace
