#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed-size table whose first element is number 1, like the deck positions 1..52 and the
// hand slots 1..6 of the game. Index 0 and N + 1 are out of range and trip an assertion.
template <typename T, std::size_t N>
class TOneBased {
 public:
  static constexpr std::size_t Size = N;

  constexpr T& operator[](std::size_t i) {
    assert(i >= 1 && i <= N);
    return items_[i - 1];
  }
  constexpr const T& operator[](std::size_t i) const {
    assert(i >= 1 && i <= N);
    return items_[i - 1];
  }

  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }

  friend bool operator==(const TOneBased&, const TOneBased&) = default;

 private:
  std::array<T, N> items_{};
};
