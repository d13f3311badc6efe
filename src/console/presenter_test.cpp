#include "console/presenter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "console/glyph.h"
#include "console/text_style.h"
#include "support/fake_terminal.h"

namespace {

class PresenterTest : public testing::Test {
 protected:
  TWindow window{78, 28};
  FakeTerminal terminal{{80, 30}};
  TPresenter presenter{terminal, true};
};

TEST_F(PresenterTest, FirstPresentDrawsEveryCellOfTheModel) {
  window.MoveCursor(3, 2);
  window.SetTextColour(Yellow);
  window.WriteText("Hi");
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 78 * 28);
  EXPECT_EQ(terminal.Row(2), "  Hi");
  EXPECT_EQ(terminal.AttrAt(3, 2), 0x0E);
  EXPECT_EQ(terminal.cursorColumn, 5);
  EXPECT_EQ(terminal.cursorRow, 2);
  EXPECT_TRUE(terminal.cursorVisible);
}

TEST_F(PresenterTest, SendsOnlyChangedCellsAndNothingWhenNothingChanged) {
  presenter.Present(window);
  const int flushes = terminal.flushes;
  presenter.Present(window);
  EXPECT_EQ(terminal.flushes, flushes);

  terminal.cells = 0;
  terminal.puts = 0;
  window.MoveCursor(10, 5);
  window.WriteText("abc");
  window.MoveCursor(10, 5);
  window.WriteText("a");  // rewritten as it was: not sent again
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 3);
  EXPECT_EQ(terminal.puts, 1);  // neighbours in the same colours go as one run
  EXPECT_EQ(terminal.Row(5), "         abc");
}

// Cells of other colours, or unchanged ones, between changed cells end a run; the count of cells
// handed over is exactly the count that changed, in a row the window marked and one it did not.
TEST_F(PresenterTest, HandsOverRunsOfChangedCellsOnly) {
  window.MoveCursor(1, 7);
  window.WriteText("abcdef");
  presenter.Present(window);
  terminal.cells = 0;
  terminal.puts = 0;
  window.MoveCursor(1, 7);
  window.WriteText("xb");  // x changed, b as it was
  window.SetTextColour(Yellow);
  window.WriteText("CD");  // new colours: a run of their own
  window.MoveCursor(70, 28);
  window.WriteText("z");
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 4);
  EXPECT_EQ(terminal.puts, 3);
  EXPECT_EQ(terminal.Row(7), "xbCDef");
  EXPECT_EQ(terminal.AttrAt(3, 7), 0x0E);
  EXPECT_EQ(terminal.Row(28).back(), 'z');

  terminal.cells = 0;
  window.MoveCursor(1, 7);
  window.SetTextColour(LightGray);
  window.WriteText("x");  // the row is marked, but nothing in it differs from what is shown
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 0);
}

TEST_F(PresenterTest, ShowsAHiddenCursorHidden) {
  window.HideCursor();
  presenter.Present(window);
  EXPECT_FALSE(terminal.cursorVisible);
}

TEST_F(PresenterTest, ASmallTerminalShowsTheNoticeUntilItIsLargeEnough) {
  window.WriteText("table");
  terminal.Resize({80, 24});
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(terminal.Row(2), "it. Press X to leave.");  // wrapped at a blank
  EXPECT_FALSE(terminal.cursorVisible);
  EXPECT_TRUE(presenter.NoticeShown());

  window.WriteText(" more");  // the game goes on behind the notice
  terminal.Resize({77, 28});
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1),
            "blackjack needs a window of at least 78x28; this one is 77x28. Please enlarge");

  terminal.Resize({78, 28});
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1), "table more");
  EXPECT_EQ(terminal.Row(2), "");
  EXPECT_TRUE(terminal.cursorVisible);
  EXPECT_FALSE(presenter.NoticeShown());
}

TEST_F(PresenterTest, RepaintDrawsEverythingAgain) {
  presenter.Present(window);
  terminal.Clear();
  terminal.cells = 0;
  presenter.Repaint();
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 78 * 28);
}

// A terminal that reports no size (0x0) is a small one: the first present already hides the
// cursor for the notice.
TEST(Presenter, ATerminalOfNoSizeGetsTheNoticeAtOnce) {
  TWindow window(78, 28);
  FakeTerminal terminal({0, 0});
  TPresenter presenter(terminal, true);
  presenter.Present(window);
  EXPECT_FALSE(terminal.cursorVisible);
  EXPECT_EQ(terminal.flushes, 1);
}

TEST(Glyph, ShowsEveryCellAsPrintableText) {
  TWindow window(8, 1);
  window.WriteText("a\xE2\x80\x99\x1b\x07\x9b\xE4\xB8\xAD");
  EXPECT_EQ(Glyph(window.Cell(1, 1), true), "a");
  EXPECT_EQ(Glyph(window.Cell(2, 1), true), "\xE2\x80\x99");
  EXPECT_EQ(Glyph(window.Cell(2, 1), false), "'");
  EXPECT_EQ(Glyph(window.Cell(3, 1), true), "?");  // ESC kept in its cell, never sent
  EXPECT_EQ(Glyph(window.Cell(4, 1), true), "?");  // a lone C1 byte (BEL did nothing)
  EXPECT_EQ(Glyph(window.Cell(5, 1), true), "?");  // a wide character would break the columns
}

// Sets a locale for the character type for one test, and puts the one before back.
class CharacterLocale {
 public:
  explicit CharacterLocale(const char* name) : before_(std::setlocale(LC_CTYPE, nullptr)) {
    set_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~CharacterLocale() { std::setlocale(LC_CTYPE, before_.c_str()); }
  bool Set() const { return set_; }

 private:
  std::string before_;
  bool set_ = false;
};

std::string GlyphOf(std::string_view text) {
  TWindow window(2, 1);
  window.WriteText(text);
  return Glyph(window.Cell(1, 1), true);
}

// Anything the terminal does not give exactly one column is sent as the stand-in: a combining
// mark, an invisible character, a wide one. Under a UTF-8 locale the C library's widths decide,
// otherwise a table of characters that are one column wide everywhere.
TEST(Glyph, SendsOnlyOneColumnCharactersAsThemselves) {
  struct Case {
    const char* name;
    std::string_view text;
    bool itself;
  };
  const std::vector<Case> cases = {
      {"e acute", "\xC3\xA9", true},
      {"box drawing", "\xE2\x94\x80", true},
      {"combining acute", "\xCC\x81", false},
      {"combining enclosing circle", "\xE2\x83\x9D", false},
      {"zero width space", "\xE2\x80\x8B", false},
      {"CJK ideograph", "\xE4\xB8\xAD", false},
      {"watch, drawn wide", "\xE2\x8C\x9A", false},
      {"emoji", "\xF0\x9F\x98\x80", false},
      {"C1 control", "\xC2\x9B", false},
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    const CharacterLocale set(locale);
    ASSERT_TRUE(set.Set()) << locale;
    for (const Case& c : cases) {
      EXPECT_EQ(GlyphOf(c.text), c.itself ? std::string(c.text) : "?")
          << c.name << " in " << locale;
    }
  }
  const CharacterLocale utf8("C.UTF-8");
  EXPECT_EQ(GlyphOf("\xD7\x90"), "\xD7\x90");  // Hebrew alef: one column, by the C library
}

TEST(StyleFor, MapsThePcPaletteToTheTerminals) {
  // LightCyan on Black, Red on LightGray, Yellow on Blue with the bright-background bit.
  EXPECT_EQ(StyleFor(0x0B, 256), (TTextStyle{14, 0, false, false, true}));
  EXPECT_EQ(StyleFor(0x74, 256), (TTextStyle{1, 7, false, false, true}));
  EXPECT_EQ(StyleFor(0x9E, 16), (TTextStyle{11, 12, false, false, true}));
  EXPECT_EQ(StyleFor(0x0B, 8), (TTextStyle{6, 0, true, false, true}));
  EXPECT_EQ(StyleFor(0x70, 8), (TTextStyle{0, 7, false, false, true}));
  EXPECT_EQ(StyleFor(0x70, 0), (TTextStyle{7, 0, false, true, false}));
  EXPECT_EQ(StyleFor(0x0C, 0), (TTextStyle{7, 0, true, false, false}));
}

}  // namespace
