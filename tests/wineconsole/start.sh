#!/bin/sh
# Starts wine's console window (wineconsole) as the real terminals' suite starts a terminal
# (tests/terminals/emulator_run.cpp): $1 is the window's title, the words after it the suite's
# command, of which only the Linux build folder is wanted here (the programs are the Windows
# build's, in BLACKJACK_WINDOWS_BIN_DIR). The console runs inside.cmd; its events go to the same
# FIFO, by the name that wine's Z: drive gives it. The prefix is this test's own, made on the
# first run, so that no other wine test ends its server.
set -eu
title=$1
windows_name() { printf 'Z:%s' "$1" | tr / '\\'; }
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$BLACKJACK_WINDOWS_BIN_DIR" && pwd)
export WINEPREFIX="$bin/wineprefix-wineconsole"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
BLACKJACK_EVENTS=$(windows_name "$BLACKJACK_EVENTS")
export BLACKJACK_EVENTS
exec wineconsole cmd /c "$(windows_name "$here/inside.cmd")" "$title" "$(windows_name "$bin")"
