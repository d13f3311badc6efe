#!/bin/sh
# scripts/wine-run on a cold wine server: the programs it runs end, and so does the pipe their
# output goes into, although the server and wine's services that start with them outlive them.
# (A service that inherited the pipe would hold it open for the server's minute; one that
# inherited the prefix's lock would leave the next program waiting on it.) One program at a time,
# then two at once, as CTest starts them. The prefix is one of its own in the build folder, made
# on the first run, its server stopped before each.
set -eu
wine_run=$1
program=$2
WINEPREFIX="$(dirname "$program")/wineprefix-cold"
export WINEPREFIX
stop_server() {
  if [ -d "$WINEPREFIX" ]; then WINEDEBUG=-all wineserver -k 2>/dev/null || true; fi
  WINEDEBUG=-all wineserver -w 2>/dev/null || true
}
# The program's --version through wine-run, as long as it takes the pipe to end, at most $1 s.
version() {
  timeout "$1" sh -c '"$0" "$1" --version 2>&1 | tr -d "\\r"' "$wine_run" "$program" || true
}
want=$(printf 'blackjack 1.0\nv1.0, September 2022')
status=0
stop_server
for run in first second; do
  out=$(version 30)
  if [ "$out" != "$want" ]; then
    echo "the $run program's output did not end with it: '$out'"
    status=1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for round in 1 2 3; do
  stop_server
  version 15 >"$work/a" &
  version 15 >"$work/b" &
  wait
  for which in a b; do
    if [ "$(cat "$work/$which")" != "$want" ]; then
      echo "of two programs at once (round $round), one's output did not end with it: '$(cat "$work/$which")'"
      status=1
    fi
  done
done
exit $status
