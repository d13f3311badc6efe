#include "lower_bound.h"

#include "fewest_bytes.h"
#include "vterm_screen.h"

TLowerBound LowerBound(const std::string& start, const std::vector<std::string>& steps, int columns,
                       int rows) {
  TVtermScreen program(columns, rows);
  TVtermScreen search(columns, rows);
  program.Feed(start);
  // The search starts from a known pen and place (so its cursor may stand elsewhere); these
  // bytes are not counted.
  search.Feed(start + "\033[m\033[H");
  TScreenLooks shown = program.Looks();
  TTerminalState state;
  state.CursorVisible = shown.CursorVisible;
  TLowerBound bound;
  bound.Replayed = true;
  for (const std::string& step : steps) {
    program.Feed(step);
    const TScreenLooks next = program.Looks();
    const std::string bytes = FewestBytes(shown, next, state);
    search.Feed(bytes);
    bound.Replayed = bound.Replayed && search.Looks().SameAs(next);
    bound.Bytes.push_back(bytes.size());
    shown = next;
  }
  return bound;
}
