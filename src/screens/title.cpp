/*
 * Builds the title as one string, so that a single write sends it in one colour.
 */
#include "screens/title.h"

#include <string>

void ShowTitle(TWindow& window, std::string_view version) {
  window.ClearScreen();
  std::string title = "Simple Blackjack game for 1 player";
  if (!version.empty()) {
    title += " - ";
    title += version;
  }
  title += ".";
  window.SetTextColour(LightCyan);
  window.WriteLine(title);
  window.WriteLine("");
  window.SetTextColour(LightGray);
}
