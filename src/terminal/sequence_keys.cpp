#include "terminal/sequence_keys.h"

namespace {

using K = TNamedKey;

}  // namespace

const std::array<TFinalKey, 10> LetterFinals = {{
    {'A', K::Up, NoModifiers},
    {'B', K::Down, NoModifiers},
    {'C', K::Right, NoModifiers},
    {'D', K::Left, NoModifiers},
    {'H', K::Home, NoModifiers},
    {'F', K::End, NoModifiers},
    {'P', K::F1, NoModifiers},
    {'Q', K::F2, NoModifiers},
    {'R', K::F3, NoModifiers},
    {'S', K::F4, NoModifiers},
}};

const std::array<TFinalKey, 4> RxvtCsiArrows = {{
    {'a', K::Up, Shift},
    {'b', K::Down, Shift},
    {'c', K::Right, Shift},
    {'d', K::Left, Shift},
}};

const std::array<TFinalKey, 4> RxvtSs3Arrows = {{
    {'a', K::Up, Ctrl},
    {'b', K::Down, Ctrl},
    {'c', K::Right, Ctrl},
    {'d', K::Left, Ctrl},
}};

const std::array<TFinalKey, 5> LinuxFunctionFinals = {{
    {'A', K::F1, NoModifiers},
    {'B', K::F2, NoModifiers},
    {'C', K::F3, NoModifiers},
    {'D', K::F4, NoModifiers},
    {'E', K::F5, NoModifiers},
}};

const std::array<TNumberedKey, 28> NumberedKeys = {{
    {1, K::Home, NoModifiers},
    {7, K::Home, NoModifiers},  // rxvt
    {2, K::Insert, NoModifiers},
    {3, K::Delete, NoModifiers},
    {4, K::End, NoModifiers},
    {8, K::End, NoModifiers},  // rxvt
    {5, K::PageUp, NoModifiers},
    {6, K::PageDown, NoModifiers},
    {11, K::F1, NoModifiers},
    {12, K::F2, NoModifiers},
    {13, K::F3, NoModifiers},
    {14, K::F4, NoModifiers},
    {15, K::F5, NoModifiers},
    {17, K::F6, NoModifiers},
    {18, K::F7, NoModifiers},
    {19, K::F8, NoModifiers},
    {20, K::F9, NoModifiers},
    {21, K::F10, NoModifiers},
    {23, K::F11, NoModifiers},
    {24, K::F12, NoModifiers},
    // F13..F20, which rxvt and the Linux console send for Shift+F3..F10.
    {25, K::F3, Shift},
    {26, K::F4, Shift},
    {28, K::F5, Shift},
    {29, K::F6, Shift},
    {31, K::F7, Shift},
    {32, K::F8, Shift},
    {33, K::F9, Shift},
    {34, K::F10, Shift},
}};

const std::array<TNumberedFinal, 4> NumberedFinals = {{
    {'~', NoModifiers},
    {'$', Shift},
    {'^', Ctrl},
    {'@', CtrlShift},
}};

TModifiers Combined(TModifiers a, TModifiers b) {
  return {.Shift = a.Shift || b.Shift, .Alt = a.Alt || b.Alt, .Ctrl = a.Ctrl || b.Ctrl};
}
