#!/bin/sh
# `make install` and `make uninstall` in a copy of the sources given as $1, with nothing built:
# the game is built and installed under DESTDIR and PREFIX, stripped, and uninstalling removes
# every file installed and no other. Run by root, as `sudo make install` is, the copy belongs to
# another user (an id without an account, as on a shared disk), and no file in it may be root's.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
tree="$work/tree"
stage="$work/stage"
mkdir "$tree"
tar -C "$1" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -C "$tree" -xf -
owner=$(id -u)
if [ "$owner" -eq 0 ]; then
  owner=4711
  chown -R "$owner:$owner" "$tree"
fi
fail() {
  echo "$1"
  exit 1
}
# Run by make test, the make of the copy is a make of its own.
in_tree() {
  (cd "$tree" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory "$@" \
    DESTDIR="$stage" PREFIX=/opt/bj) >"$work/log" 2>&1 || {
    cat "$work/log"
    fail "make $1 failed"
  }
}

in_tree install
game="$stage/opt/bj/bin/blackjack"
[ -x "$game" ] || fail "not installed: $game"
for file in share/man/man6/blackjack.6 share/doc/blackjack/README.md; do
  [ -f "$stage/opt/bj/$file" ] || fail "not installed: $file"
done
if readelf -S "$game" | grep -q '\.symtab'; then fail "the installed game is not stripped"; fi
foreign=$(find "$tree" ! -uid "$owner" | head -n 5)
[ -z "$foreign" ] || fail "files in the user's tree that are not theirs: $foreign"

# A file of someone else's beside the game's stays.
touch "$stage/opt/bj/bin/other"
in_tree uninstall
left=$(cd "$stage" && find . -type f ! -path ./opt/bj/bin/other)
[ -z "$left" ] || fail "left after uninstall: $left"
[ -f "$stage/opt/bj/bin/other" ] || fail "uninstall removed a file it had not installed"
[ ! -e "$stage/opt/bj/share/doc/blackjack" ] || fail "uninstall left the documents' folder"
