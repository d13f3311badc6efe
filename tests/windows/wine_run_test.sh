#!/bin/sh
# scripts/wine-run on a cold wine server: the programs it runs end, and so does the pipe their
# output goes into, although the server and wine's services that start with them outlive them.
# (A service that inherited the pipe would hold it open for the server's minute; one that
# inherited the prefix's lock would leave the next program waiting on it.) The prefix is one of
# its own in the build folder, made on the first run, its server stopped before each.
set -eu
wine_run=$1
program=$2
export WINEPREFIX="$(dirname "$program")/wineprefix-cold"
if [ -d "$WINEPREFIX" ]; then WINEDEBUG=-all wineserver -k 2>/dev/null || true; fi
WINEDEBUG=-all wineserver -w 2>/dev/null || true
status=0
for run in first second; do
  out=$(timeout 30 sh -c '"$0" "$1" --version 2>&1 | tr -d "\\r"' "$wine_run" "$program") || true
  if [ "$out" != "$(printf 'blackjack 1.0\nv1.0, September 2022')" ]; then
    echo "the $run program's output did not end with it: '$out'"
    status=1
  fi
done
exit $status
