#pragma once

// The platforms that the game is built for. Each platform's library defines ThisPlatform; above
// the platforms it picks only texts, the rows of a table that say what differs (--help's lines).
enum class TPlatform {
  Posix,
  Windows,
};

extern const TPlatform ThisPlatform;
