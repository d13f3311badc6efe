#pragma once

#include <cstdint>

// The control characters that act as keys, as the PC key codes they give (their ASCII codes):
// what line input reads, what the key decoder makes of a terminal's bytes, what the key reader
// suspends on.
namespace control_code {
constexpr std::uint8_t Backspace = 8;
constexpr std::uint8_t Tab = 9;
// Some terminals (tmux among them) send a line feed for the keypad's Enter key.
constexpr std::uint8_t LineFeed = 10;
constexpr std::uint8_t Enter = 13;
constexpr std::uint8_t CtrlZ = 26;
constexpr std::uint8_t Escape = 27;
// DEL: what most terminals send for Backspace.
constexpr std::uint8_t Delete = 127;
}  // namespace control_code
