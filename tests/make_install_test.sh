#!/bin/sh
# Plain `make`, `make install` and `make uninstall` in a copy of the sources given as $1, with
# nothing built: `make` builds the game and starts nothing (there is no terminal here); the game
# is installed under DESTDIR and two PREFIXes, stripped, in PREFIX/games; uninstalling one PREFIX
# removes every file installed there and every folder the install made, above the PREFIX too, and
# nothing else: not the other PREFIX's files, a file of someone else's, or a folder that was there
# before; `make clean` (which says nothing) leaves what uninstalling needs. Run by root, as `sudo
# make install` is, the copy belongs to another user (an id without an account, as on a shared
# disk), and no file in it may be root's.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
tree="$work/tree"
stage="$work/stage"
mkdir "$tree"
tar -C "$1" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -C "$tree" -xf -
owner=$(id -u)
as_owner=""
if [ "$owner" -eq 0 ]; then
  owner=4711
  chown -R "$owner:$owner" "$tree"
  as_owner="setpriv --reuid=$owner --regid=$owner --clear-groups --"
fi
fail() {
  echo "$1"
  exit 1
}
# Run by make test, the make of the copy is a make of its own. $1 is the PREFIX; with $as_owner
# first, it runs as the tree's owner.
in_tree() {
  run_as=""
  if [ "$1" = "$as_owner" ]; then run_as=$1 && shift; fi
  prefix=$1
  shift
  (cd "$tree" && $run_as env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory "$@" \
    DESTDIR="${destdir:-$stage}" PREFIX="$prefix" </dev/null) >"$work/log" 2>&1 || {
    cat "$work/log"
    fail "make $* failed"
  }
}
files_under() { (cd "$stage$1" && find . | sort); }

in_tree "$as_owner" /opt/bj
[ -x "$tree/build/blackjack" ] || fail "plain make did not build the game"
[ ! -e "$stage" ] || fail "plain make installed"

# Folders that were there before, one above a PREFIX, and a file of someone else's beside the
# game's.
mkdir -p "$stage/opt/bj/share/man" "$stage/opt/bj/games" "$stage/home"
touch "$stage/opt/bj/games/other"
in_tree /opt/bj install
in_tree /home/player/.local install
game="$stage/opt/bj/games/blackjack"
[ -x "$game" ] || fail "not installed: $game"
for file in share/man/man6/blackjack.6 share/doc/blackjack/README.md; do
  [ -f "$stage/opt/bj/$file" ] || fail "not installed: $file"
done
if readelf -S "$game" | grep -q '\.symtab'; then fail "the installed game is not stripped"; fi
foreign=$(find "$tree" ! -uid "$owner" | head -n 5)
[ -z "$foreign" ] || fail "files in the user's tree that are not theirs: $foreign"
other=$(files_under /home/player/.local)

in_tree /opt/bj uninstall
left=$(cd "$stage/opt/bj" && find . ! -path ./games ! -path ./games/other ! -path ./share ! -path ./share/man ! -path .)
[ -z "$left" ] || fail "left after uninstall: $left"
[ -f "$stage/opt/bj/games/other" ] || fail "uninstall removed a file it had not installed"
[ -d "$stage/opt/bj/share/man" ] || fail "uninstall removed a folder that was there before"
[ "$(files_under /home/player/.local)" = "$other" ] || fail "uninstall of /opt/bj changed /home/player/.local"
if (cd "$tree" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory uninstall \
  DESTDIR="$stage" PREFIX=/opt/bj) >"$work/log" 2>&1; then
  fail "a second uninstall of /opt/bj succeeded"
fi

# A DESTDIR that the install made goes with the rest.
destdir="$work/new/stage"
in_tree /usr/local install
in_tree /usr/local uninstall
[ ! -e "$work/new" ] || fail "left after uninstall: $(find "$work/new")"
destdir=""

in_tree "$as_owner" /home/player/.local clean
[ ! -s "$work/log" ] || fail "make clean said: $(cat "$work/log")"
in_tree /home/player/.local uninstall
[ ! -e "$stage/home/player" ] || fail "left after uninstall: $(cd "$stage" && find home)"
[ -d "$stage/home" ] || fail "uninstall removed a folder above the PREFIX that was there before"
[ ! -e "$tree/build/install-lists" ] || fail "lists left after every uninstall: $(find "$tree/build/install-lists")"
