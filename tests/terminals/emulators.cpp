#include "terminals/emulators.h"

#include <array>
#include <utility>

namespace {

// What runs konsole (the command after it) with no toolbars, and with no font size of its own on
// Ctrl+keypad + (here it is a key): its menus' files in its home, of a later version than its own.
constexpr const char* KonsoleSettings =
    "d=$HOME/.local/share/kxmlgui5/konsole && mkdir -p $d && for f in konsoleui sessionui; do "
    "echo '<gui name=\"konsole\" version=\"999\"><MenuBar/><ActionProperties>"
    "<Action name=\"enlarge-font\" shortcut=\"\"/><Action name=\"shrink-font\" shortcut=\"\"/>"
    "</ActionProperties></gui>' >$d/$f.rc; done && exec \"$@\"";

// What runs lxterminal with no menu bar or scrollbar, and the font: its settings file.
constexpr const char* LxterminalSettings =
    "mkdir -p \"$XDG_CONFIG_HOME/lxterminal\" && printf '%s\\n' '[general]' "
    "'fontname=DejaVu Sans Mono 10' hidemenubar=true hidescrollbar=true "
    ">\"$XDG_CONFIG_HOME/lxterminal/lxterminal.conf\" && exec \"$@\"";

// What runs qterminal with no menu bar, tab bar, scrollbar or border round the cells, the font,
// a window of 84x30 cells (it takes its size in pixels only), and no font size of its own on
// Ctrl+keypad + (a window too small for the tests once it grows): its settings file.
constexpr const char* QterminalSettings =
    "mkdir -p \"$XDG_CONFIG_HOME/qterminal.org\" && printf '%s\\n' '[General]' "
    "'fontFamily=DejaVu Sans Mono' fontSize=10 MenuVisible=false HideTabBarWithOneTab=true "
    "ScrollbarPosition=0 TerminalMargin=0 highlightCurrentTerminal=false "
    "showTerminalSizeHint=false SaveSizeOnExit=false '[MainWindow]' 'fixedSize=@Size(672 512)' "
    "'[Shortcuts]' 'Zoom%20in=' >\"$XDG_CONFIG_HOME/qterminal.org/qterminal.ini\" && exec \"$@\"";

// What runs cool-retro-term in colour with none of its screen's effects (noise, curvature, glow,
// burn-in, flicker, jitter), DejaVu Sans Mono and no size overlay on a resize: its settings and
// profile, in the database that Qt Quick's local storage keeps for it.
constexpr const char* CoolRetroTermSettings =
    R"(d=$HOME/.local/share/cool-retro-term/cool-retro-term/QML/OfflineStorage/Databases
f=$d/$(printf coolretroterm1 | md5sum | cut -c1-32)
mkdir -p $d && printf '%s\n' '[General]' Name=coolretroterm1 Version=1.0 Driver=QSQLITE >$f.ini
sqlite3 $f.sqlite <<'end'
CREATE TABLE settings(setting TEXT UNIQUE, value TEXT);
INSERT INTO settings VALUES
  ('_CURRENT_SETTINGS', '{"fontScaling": 0.6, "showTerminalSize": false}'),
  ('_CURRENT_PROFILE', '{"fontName": "System: DejaVu Sans Mono", "fontColor": "#ffffff",
    "chromaColor": 1, "saturationColor": 0, "contrast": 1, "ambientLight": 0, "bloom": 0,
    "burnIn": 0, "flickering": 0, "glowingLine": 0, "horizontalSync": 0, "jitter": 0,
    "rbgShift": 0, "screenCurvature": 0, "staticNoise": 0, "margin": 0, "frameMargin": 0}');
end
exec "$@")";

// Options that give alacritty xterm's sixteen colours: its own dim and bright red are too near
// to tell apart in a glyph's thin strokes.
std::vector<std::string> AlacrittyColours(std::vector<std::string> arguments) {
  // The three arrays run in step: index 1 is red, with cd0000 as its normal value and ff0000 as
  // its bright one. A list with fewer than eight values would still compile, with null pointers
  // for the rest, and appending a null pointer to a std::string is undefined behaviour.
  static const std::array<const char*, 8> Names = {"black", "red",     "green", "yellow",
                                                   "blue",  "magenta", "cyan",  "white"};
  static const std::array<const char*, 8> Normal = {"000000", "cd0000", "00cd00", "cdcd00",
                                                    "0000ee", "cd00cd", "00cdcd", "e5e5e5"};
  static const std::array<const char*, 8> Bright = {"7f7f7f", "ff0000", "00ff00", "ffff00",
                                                    "5c5cff", "ff00ff", "00ffff", "ffffff"};
  // Adds sixteen options, two for each name, after those the caller passed. The command to run
  // inside the terminal comes later still, behind CommandOption.
  for (std::size_t colour = 0; colour < Names.size(); ++colour) {
    // std::pair deduces const char* for the literal as for the array's value, so both pairs have
    // one type and the braces form a list to loop over.
    for (const auto& [shade, value] :
         {std::pair("normal", Normal[colour]), std::pair("bright", Bright[colour])}) {
      arguments.emplace_back("-o");
      // Colour 1 in the shade normal gives colors.normal.red='0xcd0000'. The single quotes belong
      // to the option: they make the value a string, where a bare 0xcd0000 would be a number.
      arguments.push_back(std::string("colors.") + shade + "." + Names[colour] + "='0x" + value +
                          "'");
    }
  }
  return arguments;
}

// The keys that Konsole's emulation keeps, and so qterminal's and cool-retro-term's, whose
// widgets are ports of it: Alt with keypad + sends nothing, and Ctrl+keypad 4 Left; after the
// terminal's own.
std::vector<TKeptKey> KonsoleKeypad(std::vector<TKeptKey> own) {
  own.insert(own.end(), {{"Alt+keypad +", "sends nothing"},
                         {"Alt+Shift+keypad +", "sends nothing"},
                         {"Ctrl+Alt+keypad +", "sends nothing"},
                         {"Ctrl+Alt+Shift+keypad +", "sends nothing"},
                         {"Ctrl+keypad 4", "sends Left"}});
  return own;
}

}  // namespace

// The entries are filled by position, so a member added in the middle of TEmulator shifts the
// values after it. The size of 84x30 in the arguments has to agree with the test's StartColumns
// and StartRows, from which ShrinkToSmall works out how many pixels to take off the window.
const std::vector<TEmulator>& SuiteEmulators() {
  // The test looks a kept key up by its exact name in the key table; a name spelt otherwise
  // matches nothing, and the key is then expected to act as its letter. A kept key is still typed,
  // and only the check of its codes is left out. Hence the ctrl+0 that ends xfce4-terminal's
  // entry: Ctrl+keypad + zooms in, while the later screens are read with the cell grid measured
  // before the keys.
  static const std::vector<TEmulator> Emulators = {
      {"xterm",
       {"xterm"},
       {"xterm", "-T", "{title}", "-geometry", "84x30", "-fa", "DejaVu Sans Mono", "-fs", "10",
        "-bg", "black", "-fg", "gray", "+sb",
        // Shift+keypad + and - change xterm's font size (its own binding): here they are keys.
        "-xrm",
        std::string("XTerm.vt100.translations: #override Shift <KeyPress> KP_Add: insert()\n") +
            "Shift <KeyPress> KP_Subtract: insert()"},
       "-e",
       "xterm",
       {{"Ctrl+keypad 4", "sends 4"}}},
      {"rxvt-unicode",
       {"rxvt-unicode"},
       {"urxvt", "-title", "{title}", "-geometry", "84x30", "-fn",
        "xft:DejaVu Sans Mono:pixelsize=13", "-bg", "black", "-fg", "gray", "+sb"},
       "-e",
       "rxvt-unicode-256color",
       {{"Ctrl+keypad +", "sends what keypad + sends"},
        {"Ctrl+Shift+keypad +", "sends what keypad + sends"},
        {"Alt+keypad +", "sends Alt and the main +"},
        {"Alt+Shift+keypad +", "sends Alt and the main +"},
        {"Ctrl+Alt+keypad +", "sends Alt and the main +"},
        {"Ctrl+Alt+Shift+keypad +", "sends Alt and the main +"},
        {"Alt+Shift+F1", "sends what Alt+F11 sends"},
        {"Ctrl+Alt+Shift+F1", "sends what Ctrl+Alt+F11 sends"},
        {"Ctrl+Shift+Left", "sends Shift+Left"},
        {"Ctrl+keypad 4", "sends 4"},
        {"Ctrl+Shift+keypad 4", "sends Shift+Left"}}},
      {"st",
       {"stterm"},
       {"st", "-t", "{title}", "-g", "84x30", "-f", "DejaVu Sans Mono:pixelsize=13"},
       "-e",
       "st-256color",
       {{"Ctrl+keypad +", "sends +"},
        {"Ctrl+Shift+keypad +", "sends +"},
        {"Alt+keypad +", "sends Alt and the main +"},
        {"Alt+Shift+keypad +", "sends Alt and the main +"},
        {"Ctrl+Alt+keypad +", "sends Alt and the main +"},
        {"Ctrl+Alt+Shift+keypad +", "sends Alt and the main +"},
        {"Alt+Shift+F7", "sends nothing"},
        {"Ctrl+Alt+F7", "sends nothing"},
        {"Ctrl+Alt+Shift+F7", "sends nothing"},
        {"Ctrl+Shift+F7", "sends nothing"},
        {"Alt+Shift+F1", "sends nothing"},
        {"Ctrl+Alt+F1", "sends nothing"},
        {"Ctrl+Alt+Shift+F1", "sends nothing"},
        {"Ctrl+keypad 4", "sends Ctrl+\\"},
        {"Ctrl+Shift+keypad 4", "sends keypad 4"}}},
      {"xfce4-terminal",
       {"xfce4-terminal", "libvte-2.91-0"},
       {"xfce4-terminal", "--disable-server", "-T", "{title}", "--geometry", "84x30",
        "--font=DejaVu Sans Mono 10", "--hide-menubar", "--hide-scrollbar"},
       "-x",
       "vte-256color",
       {{"Ctrl+keypad +", "zooms in"},
        {"Ctrl+Shift+keypad +", "zooms in"},
        {"Alt+keypad +", "sends +"},
        {"Alt+Shift+keypad +", "sends nothing"},
        {"Ctrl+Alt+keypad +", "sends nothing"},
        {"Ctrl+Alt+Shift+keypad +", "sends nothing"},
        {"Ctrl+keypad 4", "sends 4"}},
       "ctrl+0"},
  };
  // Callers may keep pointers to the entries, as the test's runs do: the vector is const and lives
  // until the program ends, so its entries do not move.
  return Emulators;
}

const std::vector<TEmulator>& AllEmulators() {
  static const std::vector<TEmulator> Emulators = [] {
    std::vector<TEmulator> all = SuiteEmulators();
    all.insert(
        all.end(),
        {
            {"pterm",
             {"pterm"},
             {"pterm", "-title", "{title}", "-geometry", "84x30", "-fn",
              "client:DejaVu Sans Mono 10"},
             "-e",
             "putty-256color",
             {{"Ctrl+keypad +", "sends +"},
              {"Ctrl+Shift+keypad +", "sends +"},
              {"Ctrl+F7", "sends F7"},
              {"Ctrl+Shift+F7", "sends Shift+F7"},
              {"Alt+Shift+F1", "sends what Alt+F11 sends"},
              {"Ctrl+Alt+Shift+F1", "sends what Alt+F11 sends"},
              {"Ctrl+keypad 4", "sends 4"},
              {"Ctrl+Shift+keypad 4", "sends 4"},
              // In the cursor and keypad modes that xterm's entry sets, pterm's keys send what
              // other keys of xterm's send.
              {"Alt+keypad +", "sends what Alt+keypad , sends in xterm", "xterm-256color"},
              {"Alt+Shift+keypad +", "sends what Alt+keypad - sends in xterm", "xterm-256color"},
              {"Ctrl+Alt+keypad +", "sends nothing", "xterm-256color"},
              {"Ctrl+Alt+Shift+keypad +", "sends what Alt+keypad - sends in xterm",
               "xterm-256color"},
              {"Ctrl+Left", "sends what Left sends in xterm", "xterm-256color"},
              {"Ctrl+Shift+Left", "sends what Left sends in xterm", "xterm-256color"}}},
            {"konsole",
             {"konsole"},
             {"sh",
              "-c",
              KonsoleSettings,
              "konsole",
              "konsole",
              "--nofork",
              "--hide-menubar",
              "--hide-tabbar",
              "-p",
              "LocalTabTitleFormat={title}",
              "-p",
              "TerminalColumns=84",
              "-p",
              "TerminalRows=30",
              "-p",
              "Font=DejaVu Sans Mono,10",
              "-p",
              "ScrollBarPosition=2",
              "-p",
              "ColorScheme=WhiteOnBlack"},
             "-e",
             "konsole-256color",
             KonsoleKeypad(
                 {{"Ctrl+keypad +", "enlarges its font, or sends + without that binding"},
                  {"Ctrl+Shift+keypad +", "enlarges its font, or sends + without that binding"}})},
            // It draws with OpenGL: here in software, with no GPU.
            {"alacritty",
             {"alacritty"},
             AlacrittyColours({"env", "LIBGL_ALWAYS_SOFTWARE=1", "alacritty", "-t", "{title}", "-o",
                               "window.dimensions.columns=84", "-o", "window.dimensions.lines=30",
                               "-o", "font.normal.family=\"DejaVu Sans Mono\"", "-o",
                               "font.size=10", "-o", "colors.primary.background='0x000000'", "-o",
                               "colors.primary.foreground='0xe5e5e5'"}),
             "-e",
             "alacritty",
             {{"Ctrl+keypad +", "sends nothing"},
              {"Ctrl+Shift+keypad +", "sends +"},
              {"Alt+keypad +", "sends nothing"},
              {"Alt+Shift+keypad +", "sends nothing"},
              {"Ctrl+Alt+keypad +", "sends nothing"},
              {"Ctrl+Alt+Shift+keypad +", "sends nothing"}}},
            {"kitty",
             {"kitty"},
             {"env", "LIBGL_ALWAYS_SOFTWARE=1", "kitty", "-T", "{title}", "-o",
              "font_family=DejaVu Sans Mono", "-o", "font_size=10", "-o",
              "initial_window_width=84c", "-o", "initial_window_height=30c", "-o",
              "remember_window_size=no",
              // Ctrl+Shift+keypad + and - change its font size (its own
              // binding): here they are keys.
              "-o", "map kitty_mod+kp_add no_op", "-o", "map kitty_mod+kp_subtract no_op"},
             nullptr,
             "xterm-kitty",
             {{"Ctrl+keypad +", "sends +"},
              {"Ctrl+Shift+keypad +", "sends nothing"},
              {"Alt+keypad +", "sends nothing"},
              {"Alt+Shift+keypad +", "sends nothing"},
              {"Ctrl+Alt+keypad +", "sends nothing"},
              {"Ctrl+Alt+Shift+keypad +", "sends nothing"},
              {"Ctrl+Shift+F7", "sends nothing"},
              {"Ctrl+Shift+Left", "sends nothing"}}},
            {"mlterm",
             {"mlterm"},
             {"mlterm", "-T", "{title}", "-g", "84x30", "--deffont", "DejaVu Sans Mono", "-w", "13",
              "-b", "black", "-f", "gray", "--sb=false"},
             "-e",
             "mlterm-256color",
             {}},
            {"lxterminal",
             {"lxterminal", "libvte-2.91-0"},
             {"sh", "-c", LxterminalSettings, "lxterminal", "lxterminal", "-t", "{title}",
              "--geometry=84x30"},
             "-e",
             "vte-256color",
             {{"Ctrl+keypad +", "sends nothing"},
              {"Ctrl+Shift+keypad +", "sends nothing"},
              {"Alt+Shift+keypad +", "sends nothing"},
              {"Ctrl+Alt+keypad +", "sends nothing"},
              {"Ctrl+Alt+Shift+keypad +", "sends nothing"}}},
            // It takes no title: its window is found by its process.
            {"sakura",
             {"sakura", "libvte-2.91-0"},
             {"sakura", "-f", "DejaVu Sans Mono 10", "-c", "84", "-r", "30"},
             "-e",
             "vte-256color",
             {{"Ctrl+keypad +", "enlarges its font"},
              {"Ctrl+Shift+keypad +", "enlarges its font"},
              {"Alt+Shift+keypad +", "enlarges its font"},
              {"Ctrl+Alt+keypad +", "enlarges its font"},
              {"Ctrl+Alt+Shift+keypad +", "enlarges its font"},
              {"Ctrl+Alt+Shift+F1", "chooses its first colour set"}},
             "ctrl+KP_Subtract ctrl+KP_Subtract ctrl+KP_Subtract ctrl+KP_Subtract "
             "ctrl+KP_Subtract"},
            // It takes no title either.
            {"qterminal",
             {"qterminal", "libqtermwidget5-1"},
             {"sh", "-c", QterminalSettings, "qterminal", "qterminal"},
             "-e",
             "xterm-256color",
             KonsoleKeypad({{"Ctrl+keypad +", "enlarges its font, or sends + without that binding"},
                            {"Ctrl+Shift+keypad +", "sends +"}})},
            // It draws with OpenGL: here in software, with no GPU.
            {"cool-retro-term",
             {"cool-retro-term"},
             {"env", "LIBGL_ALWAYS_SOFTWARE=1", "sh", "-c", CoolRetroTermSettings,
              "cool-retro-term", "cool-retro-term", "-T", "{title}",
              // Qt's own option for the first window's size in pixels: 84x30 cells.
              "-geometry", "680x552"},
             "-e",
             "xterm",
             KonsoleKeypad({{"Ctrl+keypad +", "sends nothing, and zooms in from a second press on"},
                            {"Ctrl+Shift+keypad +", "sends +"}})},
        });
    return all;
  }();
  return Emulators;
}
