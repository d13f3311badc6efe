#!/bin/sh
# What the terminal under test runs (tests/terminals/): the shell's line (a green bar on row 1),
# the bytes of some keys with no program's modes, the probe's colours and keys, the game twice
# (a deal, then a round's end), and the bytes of the same keys again. Each program tells the test
# what it did through the FIFO in BLACKJACK_EVENTS. $1: the build folder; $2: the TERM to run under.
bin=$1
TERM=$2
export TERM
# Words on it, as on a shell's line: mlterm drops a last line of blanks from the screen that it
# resizes behind the alternate one.
printf '\033[30;42m%-78s\033[0m\n' "the shell's line"
echo shell >"$BLACKJACK_EVENTS"
"$bin/raw_bytes"
"$bin/terminal_probe" colours
"$bin/terminal_probe" keys
"$bin/marked_game" 517517
"$bin/marked_game" 8678211
echo after >"$BLACKJACK_EVENTS"
"$bin/raw_bytes"
