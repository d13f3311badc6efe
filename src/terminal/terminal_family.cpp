#include "terminal/terminal_family.h"

#include <array>

namespace {

using TK = TNamedKey;

// xterm's: F1..F12, then each again with Shift, Ctrl, Ctrl+Shift (which a PC does not tell apart
// from Ctrl, and the decoder reads alike from its parameter) and Alt.
constexpr std::array<TFunctionKeyRun, 4> XtermFunctionKeys = {{
    {1, TK::F1, 12, NoModifiers},
    {13, TK::F1, 12, Shift},
    {25, TK::F1, 12, Ctrl},
    {49, TK::F1, 12, Alt},
}};

// The VT220's numbering: F13..F20 follow F12, and the PC terminals that keep it send them for
// Shift+F3..F10 (Shift+F1 and Shift+F2 send F11 and F12, which are read as F11 and F12).
constexpr std::array<TFunctionKeyRun, 2> Vt220FunctionKeys = {{
    {1, TK::F1, 12, NoModifiers},
    {13, TK::F3, 8, Shift},
}};

// rxvt's: the VT220's, then Shift+F11 and F12 with $, Ctrl+F1..F12 with ^, and Ctrl+Shift+F3..F12
// with ^ and @.
constexpr std::array<TFunctionKeyRun, 6> RxvtFunctionKeys = {{
    {1, TK::F1, 12, NoModifiers},
    {13, TK::F3, 8, Shift},
    {21, TK::F11, 2, Shift},
    {23, TK::F1, 12, Ctrl},
    {35, TK::F3, 8, CtrlShift},
    {43, TK::F11, 2, CtrlShift},
}};

// PuTTY marks Ctrl on a cursor key by the other mode's form: in application mode, which the
// keypad string puts it in, Ctrl+Left is CSI D.
constexpr std::array<TFamilyKey, 4> PuttyKeys = {{
    {"\x1b[A", TK::Up, Ctrl},
    {"\x1b[B", TK::Down, Ctrl},
    {"\x1b[C", TK::Right, Ctrl},
    {"\x1b[D", TK::Left, Ctrl},
}};

// st sends its Delete and Insert, while the keypad is not in application mode, as the commands
// that delete a character and start inserting.
constexpr std::array<TFamilyKey, 2> StKeys = {{
    {"\x1b[P", TK::Delete, NoModifiers},
    {"\x1b[4h", TK::Insert, NoModifiers},
}};

// The VT100's application keypad on a PC's, as the Linux console and PuTTY send it: the top row
// sends PF1..PF4 (Num Lock's PF1 stays F1; their F1..F4 send other strings), keypad + the
// VT100's comma.
constexpr std::array<TFamilyKeypadKey, 4> Vt100Keypad = {{
    {"\x1bOQ", 'o'},
    {"\x1bOR", 'j'},
    {"\x1bOS", 'm'},
    {"\x1bOl", 'k'},
}};
// PuTTY's Shift+keypad + sends the VT100's minus.
constexpr std::array<TFamilyKeypadKey, 5> PuttyKeypad = {{
    {"\x1bOQ", 'o'},
    {"\x1bOR", 'j'},
    {"\x1bOS", 'm'},
    {"\x1bOl", 'k'},
    {"\x1bOm", 'k'},
}};

constexpr std::array<TTerminalFamily, 9> Families = {{
    {"xterm", XtermFunctionKeys, {}, {}},
    {"rxvt", RxvtFunctionKeys, {}, {}},
    {"Eterm", RxvtFunctionKeys, {}, {}},  // after rxvt
    {"linux", Vt220FunctionKeys, {}, Vt100Keypad},
    // PuTTY with SCO function keys: F1..F12 \E[M..\E[X, Shift+F1..F12 \E[Y.. as kf13..kf24.
    {"putty-sco", XtermFunctionKeys, PuttyKeys, PuttyKeypad},
    {"putty", Vt220FunctionKeys, PuttyKeys, PuttyKeypad},
    {"tmux", XtermFunctionKeys, {}, {}},
    {"st", XtermFunctionKeys, StKeys, {}},
    {"stterm", XtermFunctionKeys, StKeys, {}},
}};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The family that a name of an entry belongs to, if any.
const TTerminalFamily* FamilyOfName(std::string_view name) {
  // screen.rxvt is screen in rxvt, with rxvt's keys; screen's own entries stay xterm's.
  if (name.starts_with("screen")) {
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return &Families[0];
    name.remove_prefix(dot + 1);
  }
  for (const TTerminalFamily& family : Families) {
    if (name.starts_with(family.Name) &&
        (name.size() == family.Name.size() || !IsLetter(name[family.Name.size()]))) {
      return &family;
    }
  }
  return nullptr;
}

}  // namespace

const TTerminalFamily& FamilyOfEntry(std::string_view names) {
  // The last of several names describes the entry in words.
  if (const auto last = names.rfind('|'); last != std::string_view::npos) {
    names = names.substr(0, last);
  }
  while (!names.empty()) {
    const auto end = names.find('|');
    if (const TTerminalFamily* family = FamilyOfName(names.substr(0, end))) return *family;
    if (end == std::string_view::npos) break;
    names.remove_prefix(end + 1);
  }
  return Families[0];
}
