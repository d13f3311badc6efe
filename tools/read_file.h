#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// A document's whole text, or none when it cannot be read.
inline std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
