#include <cstdio>

int main() {
  std::puts("blackjack: the game is not there yet.");
  return 0;
}
