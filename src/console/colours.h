#pragma once

#include <cstdint>

// The 16-colour PC text palette; the game uses these.
constexpr std::uint8_t Black = 0;
constexpr std::uint8_t Red = 4;
constexpr std::uint8_t LightGray = 7;
constexpr std::uint8_t LightGreen = 10;
constexpr std::uint8_t LightCyan = 11;
constexpr std::uint8_t LightRed = 12;
constexpr std::uint8_t Yellow = 14;

// An attribute byte: text colour in bits 0-3, background in bits 4-6, bright background in bit 7.
constexpr std::uint8_t TextColourOf(std::uint8_t attr) {
  return attr & 0x0F;
}
constexpr std::uint8_t BackgroundOf(std::uint8_t attr) {
  return (attr >> 4) & 0x0F;
}

// The console's own colours at start: LightGray on Black.
constexpr std::uint8_t StartAttribute = 0x07;
