/*
 * Checks letters, the ASCII neighbours of a..z and bytes above ASCII.
 */
#include "console/upper_case.h"

#include <gtest/gtest.h>

namespace {

TEST(UpperCaseAscii, ChangesOnlyAToZ) {
  EXPECT_EQ(UpperCaseAscii("nDhsx"), "NDHSX");
  EXPECT_EQ(UpperCaseAscii("`a{z@\x83\xe9"), "`A{Z@\x83\xe9");
}

}  // namespace
