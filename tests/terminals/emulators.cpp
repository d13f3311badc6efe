#include "terminals/emulators.h"

const std::vector<TEmulator>& SuiteEmulators() {
  static const std::vector<TEmulator> Emulators = {
      {"xterm",
       {"xterm", "-T", "{title}", "-geometry", "84x30", "-fa", "DejaVu Sans Mono", "-fs", "10",
        "-bg", "black", "-fg", "gray", "+sb",
        // Shift+keypad + and - change xterm's font size (its own binding): here they are keys.
        "-xrm",
        "XTerm.vt100.translations: #override Shift <KeyPress> KP_Add: insert()\n"
        "Shift <KeyPress> KP_Subtract: insert()"},
       "-e",
       "xterm",
       {{"Ctrl+keypad 4", "sends 4"}}},
      {"rxvt-unicode",
       {"urxvt", "-title", "{title}", "-geometry", "84x30", "-fn",
        "xft:DejaVu Sans Mono:pixelsize=13", "-bg", "black", "-fg", "gray", "+sb"},
       "-e",
       "rxvt-unicode-256color",
       {{"Ctrl+keypad +", "sends what keypad + sends"},
        {"Ctrl+Shift+keypad +", "sends what keypad + sends"},
        {"Ctrl+keypad 4", "sends 4"}}},
      {"st",
       {"st", "-t", "{title}", "-g", "84x30", "-f", "DejaVu Sans Mono:pixelsize=13"},
       "-e",
       "st-256color",
       {{"Ctrl+keypad +", "sends +"},
        {"Ctrl+Shift+keypad +", "sends +"},
        {"Ctrl+keypad 4", "sends Ctrl+\\"}}},
      {"xfce4-terminal",
       {"xfce4-terminal", "--disable-server", "-T", "{title}", "--geometry", "84x30",
        "--font=DejaVu Sans Mono 10", "--hide-menubar", "--hide-scrollbar"},
       "-x",
       "vte-256color",
       {{"Ctrl+keypad +", "zooms in"},
        {"Ctrl+Shift+keypad +", "zooms in"},
        {"Ctrl+keypad 4", "sends 4"}},
       "ctrl+0"},
  };
  return Emulators;
}
