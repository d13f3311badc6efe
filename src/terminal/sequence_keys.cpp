#include "terminal/sequence_keys.h"

namespace {

using K = TNamedKey;
constexpr TModifiers None{};
constexpr TModifiers Shift{true, false, false};
constexpr TModifiers Ctrl{false, false, true};
constexpr TModifiers CtrlShift{true, false, true};

}  // namespace

const std::array<TFinalKey, 10> LetterFinals = {{
    {'A', K::Up, None},
    {'B', K::Down, None},
    {'C', K::Right, None},
    {'D', K::Left, None},
    {'H', K::Home, None},
    {'F', K::End, None},
    {'P', K::F1, None},
    {'Q', K::F2, None},
    {'R', K::F3, None},
    {'S', K::F4, None},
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
    {'A', K::F1, None},
    {'B', K::F2, None},
    {'C', K::F3, None},
    {'D', K::F4, None},
    {'E', K::F5, None},
}};

const std::array<TNumberedKey, 28> NumberedKeys = {{
    {1, K::Home, None},
    {7, K::Home, None},  // rxvt
    {2, K::Insert, None},
    {3, K::Delete, None},
    {4, K::End, None},
    {8, K::End, None},  // rxvt
    {5, K::PageUp, None},
    {6, K::PageDown, None},
    {11, K::F1, None},
    {12, K::F2, None},
    {13, K::F3, None},
    {14, K::F4, None},
    {15, K::F5, None},
    {17, K::F6, None},
    {18, K::F7, None},
    {19, K::F8, None},
    {20, K::F9, None},
    {21, K::F10, None},
    {23, K::F11, None},
    {24, K::F12, None},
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
    {'~', None},
    {'$', Shift},
    {'^', Ctrl},
    {'@', CtrlShift},
}};

TModifiers Combined(TModifiers a, TModifiers b) {
  return {a.Shift || b.Shift, a.Alt || b.Alt, a.Ctrl || b.Ctrl};
}
