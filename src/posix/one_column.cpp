/*
 * Chooses by the codeset in force at each call; wcwidth's 0, 2 and -1 all give false.
 */
#include "posix/one_column.h"

#include <langinfo.h>

#include <cstring>
#include <cwchar>

#include "terminal/glyph.h"

bool LocaleOneColumn(char32_t c) {
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {
    return wcwidth(static_cast<wchar_t>(c)) == 1;
  }
  return InOneColumnTable(c);
}
