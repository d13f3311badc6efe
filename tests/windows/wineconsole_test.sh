#!/bin/sh
# The Windows game's window in wine's console window (wineconsole), as the classic Windows console
# sizes it: on a display with room the game makes wine's 80x25 window 80x28 and gives the player's
# 80x25 back at the end; on a display too low for 28 rows (where wine opens it at 80x24) it leaves
# the window as it is and shows the notice. $1 is window_size_check.exe, $2 the seeded game. Each
# display is an X server of its own (Xvfb, on the first free number of :50 to :59), with a wine
# server of its own in the build folder's prefix for this test, made on the first run.
set -eu
check=$1
game=$2
folder=$(cd "$(dirname "$game")" && pwd)
export WINEPREFIX="$folder/wineprefix-console"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
work=$(mktemp -d)
xvfb=""
stop() {
  WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  xvfb=""
}
trap 'stop; rm -rf "$work"' EXIT
mkfifo "$work/ready"

# Starts an X server of the screen size $1 and sets DISPLAY; Xvfb writes the number once ready.
start_display() {
  for number in 50 51 52 53 54 55 56 57 58 59; do
    Xvfb ":$number" -screen 0 "$1x24" -nolisten tcp -displayfd 3 3>"$work/ready" >/dev/null 2>&1 &
    xvfb=$!
    ready=$(head -n 1 "$work/ready" || true)
    if [ "$ready" = "$number" ]; then
      export DISPLAY=":$number"
      return 0
    fi
    wait "$xvfb" 2>/dev/null || true
  done
  echo "no X display free among :50 to :59"
  exit 1
}

# A file's name as wine's Z: drive gives it to Windows programs.
windows_name() { printf 'Z:%s' "$1" | tr / '\\'; }

status=0
# The screen, whether the window grows, and what the result must say: the sizes in cells and the
# top row's start (the pixel heights are compared apart).
while read -r screen grows want; do
  start_display "$screen"
  rm -f "$work/result"
  timeout 120 wineconsole "$(windows_name "$check")" "$(windows_name "$work/result")" \
    "$(windows_name "$game")" 1 >/dev/null 2>&1 </dev/null || true
  stop
  result=$(cat "$work/result" 2>/dev/null || echo "(no result)")
  got=$(echo "$result" | sed 's/ [0-9]*px//' | tr '\n' '|')
  # shellcheck disable=SC2254
  case "$got" in
    $want) ;;
    *)
      printf 'on a %s display:\n  got:      %s\n  expected: %s\n' "$screen" "$got" "$want"
      status=1
      continue
      ;;
  esac
  # shellcheck disable=SC2046
  set -- $(echo "$result" | sed -n 's/^[a-z]* [0-9x]* \([0-9]*\)px.*/\1/p')
  if [ "$3" != "$1" ] || { [ "$grows" = yes ] && [ "$2" -le "$1" ]; } ||
    { [ "$grows" = no ] && [ "$2" != "$1" ]; }; then
    echo "on a $screen display the window was $1, $2 and $3 pixels high before, during and after"
    status=1
  fi
done <<'CASES'
1280x1024 yes before?80x25|game?80x28?Simple?Blackjack?game*|after?80x25?status?0|
800x400 no before?80x24|game?80x24?blackjack?needs?a?window*|after?80x24?status?0|
CASES
exit $status
