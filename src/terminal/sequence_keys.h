#pragma once

#include <array>
#include <cstddef>

#include "terminal/pc_keys.h"

// Which named key a terminal means by the sequences that it sends, as tables: the final byte
// after CSI (ESC [) or SS3 (ESC O), or the number before the final of CSI n ~. The decoder looks
// them up; what the keys give is in pc_keys.

// A final byte that names a key, and the modifiers that the final itself stands for.
struct TFinalKey {
  char Final;
  TNamedKey Key;
  TModifiers Carried;
};

// xterm's cursor and first function keys, after CSI or SS3, with a modifier parameter or none.
extern const std::array<TFinalKey, 10> LetterFinals;
// rxvt's arrows: CSI a..d with Shift, SS3 a..d with Ctrl.
extern const std::array<TFinalKey, 4> RxvtCsiArrows;
extern const std::array<TFinalKey, 4> RxvtSs3Arrows;
// The Linux console's F1..F5: CSI [ A..E.
extern const std::array<TFinalKey, 5> LinuxFunctionFinals;

// A key numbered in CSI n ~ (VT220, xterm, rxvt, the Linux console).
struct TNumberedKey {
  int Number;
  TNamedKey Key;
  TModifiers Carried;
};
extern const std::array<TNumberedKey, 28> NumberedKeys;

// The finals of a numbered key: xterm's ~, and rxvt's $, ^ and @ that stand for modifiers.
struct TNumberedFinal {
  char Final;
  TModifiers Carried;
};
extern const std::array<TNumberedFinal, 4> NumberedFinals;

// The row of a table whose field equals value, if there is one.
template <typename TRow, std::size_t N, typename TField>
const TRow* FindRow(const std::array<TRow, N>& rows, TField TRow::*field, TField value) {
  for (const TRow& row : rows) {
    if (row.*field == value) return &row;
  }
  return nullptr;
}

// Both sets of modifiers held at once.
TModifiers Combined(TModifiers a, TModifiers b);
