// The least a curses program does to show the help screen: curses started, the screen's rows put
// with one mvaddstr each, one refresh, then a wait for a key. The yardstick for the game's
// start-up and memory. The rows come as arguments, row 1 first; an empty one stays blank.
#include <curses.h>
#include <unistd.h>

#include <clocale>

#include "terminal/idle_marker.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  for (int row = 1; row < argc; ++row) {
    if (argv[row][0] != '\0') mvaddstr(row - 1, 0, argv[row]);
  }
  refresh();
  // The same marker as the game's test build, so that both are timed alike.
  [[maybe_unused]] auto written = write(STDOUT_FILENO, IdleMarker.data(), IdleMarker.size());
  getch();
  endwin();
  return 0;
}
