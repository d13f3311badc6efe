#pragma once

#include <string>
#include <string_view>

struct VTerm;

// A program's output written into libvterm, with the repeats that curses sends (REP, CSI n b,
// after the character) read as a terminal reads them. libvterm 0.1.4 leaves the cursor waiting to
// wrap after a repeat that ends one column short of the right margin, so that the next character
// would go to the next row; a terminal writes it in the last column. After such a repeat the
// cursor is placed again in the column where it stands, which ends the wait.
class TVtermInput {
 public:
  explicit TVtermInput(VTerm* vterm) : vterm_(vterm) {}
  void Write(std::string_view bytes);

 private:
  void Repeat(std::string_view sequence);

  VTerm* vterm_;
  std::string held_;  // the start of a control sequence whose end is still to come
};
