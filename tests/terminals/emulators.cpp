#include "terminals/emulators.h"

const std::vector<TEmulator>& SuiteEmulators() {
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
  return Emulators;
}

const std::vector<TEmulator>& AllEmulators() {
  static const std::vector<TEmulator> Emulators = [] {
    std::vector<TEmulator> all = SuiteEmulators();
    all.insert(all.end(), {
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
                                {"Ctrl+Shift+keypad 4", "sends 4"}}},
                          });
    return all;
  }();
  return Emulators;
}
