/*
 * Constant tables that turn the final byte or the number of a terminal's key sequence into a named
 * key and the modifiers that byte or number implies. FindRow searches them from the top and
 * returns the first match, and Combined merges modifiers that come from two sources.
 */
#include "terminal/sequence_keys.h"

namespace {

using TK = TNamedKey;

}  // namespace

const std::array<TFinalKey, 10> LetterFinals = {{
    {'A', TK::Up, NoModifiers},
    {'B', TK::Down, NoModifiers},
    {'C', TK::Right, NoModifiers},
    {'D', TK::Left, NoModifiers},
    {'H', TK::Home, NoModifiers},
    {'F', TK::End, NoModifiers},
    {'P', TK::F1, NoModifiers},
    {'Q', TK::F2, NoModifiers},
    {'R', TK::F3, NoModifiers},
    {'S', TK::F4, NoModifiers},
}};

// The same four letters stand in both rxvt tables, so only the introducer, CSI or SS3, tells Shift
// from Ctrl.
const std::array<TFinalKey, 4> RxvtCsiArrows = {{
    {'a', TK::Up, Shift},
    {'b', TK::Down, Shift},
    {'c', TK::Right, Shift},
    {'d', TK::Left, Shift},
}};

const std::array<TFinalKey, 4> RxvtSs3Arrows = {{
    {'a', TK::Up, Ctrl},
    {'b', TK::Down, Ctrl},
    {'c', TK::Right, Ctrl},
    {'d', TK::Left, Ctrl},
}};

// Kept apart from LetterFinals because the letters clash: A is Up there and F1 here.
const std::array<TFinalKey, 5> LinuxFunctionFinals = {{
    {'A', TK::F1, NoModifiers},
    {'B', TK::F2, NoModifiers},
    {'C', TK::F3, NoModifiers},
    {'D', TK::F4, NoModifiers},
    {'E', TK::F5, NoModifiers},
}};

// The size must equal the number of rows: a spare one would be zero-filled and match number 0.
const std::array<TNumberedKey, 28> NumberedKeys = {{
    {1, TK::Home, NoModifiers},
    {7, TK::Home, NoModifiers},  // rxvt
    {2, TK::Insert, NoModifiers},
    {3, TK::Delete, NoModifiers},
    {4, TK::End, NoModifiers},
    {8, TK::End, NoModifiers},  // rxvt
    {5, TK::PageUp, NoModifiers},
    {6, TK::PageDown, NoModifiers},
    {11, TK::F1, NoModifiers},
    {12, TK::F2, NoModifiers},
    {13, TK::F3, NoModifiers},
    {14, TK::F4, NoModifiers},
    {15, TK::F5, NoModifiers},
    {17, TK::F6, NoModifiers},
    {18, TK::F7, NoModifiers},
    {19, TK::F8, NoModifiers},
    {20, TK::F9, NoModifiers},
    {21, TK::F10, NoModifiers},
    {23, TK::F11, NoModifiers},
    {24, TK::F12, NoModifiers},
    // F13..F20, which rxvt and the Linux console send for Shift+F3..F10.
    {25, TK::F3, Shift},
    {26, TK::F4, Shift},
    {28, TK::F5, Shift},
    {29, TK::F6, Shift},
    {31, TK::F7, Shift},
    {32, TK::F8, Shift},
    {33, TK::F9, Shift},
    {34, TK::F10, Shift},
}};

const std::array<TNumberedFinal, 4> NumberedFinals = {{
    {'~', NoModifiers},
    {'$', Shift},
    {'^', Ctrl},
    {'@', CtrlShift},
}};

// A modifier held in either operand stays held: Shift with Ctrl gives both.
TModifiers Combined(TModifiers a, TModifiers b) {
  return {.Shift = a.Shift || b.Shift, .Alt = a.Alt || b.Alt, .Ctrl = a.Ctrl || b.Ctrl};
}
