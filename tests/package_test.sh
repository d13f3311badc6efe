#!/bin/sh
# Makes the Debian package twice, each time in a new build folder from the sources given as $1
# (as `make package` does), and checks that the two are the same bytes, that every file in the
# package has one time (files copied from the sources would otherwise keep their checkout's), and
# what the package installs.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Side by side, as most of the time goes to steps that use one core.
"$1/scripts/package" "$work/one" >/dev/null &
first=$!
"$1/scripts/package" "$work/two" >/dev/null || { wait "$first"; exit 1; }
wait "$first"
for build in one two; do
  mkdir "$work/$build/parts"
  (cd "$work/$build/parts" && ar x "$work/$build"/blackjack_*.deb &&
    for part in control data; do tar -tvf $part.tar.* --full-time >$part.list; done)
done
if ! cmp -s "$work"/one/blackjack_*.deb "$work"/two/blackjack_*.deb; then
  echo "two builds of the package differ:"
  diff -r "$work/one/parts" "$work/two/parts" || true
  exit 1
fi
# The fourth and fifth columns of tar's listing are the date and the time.
times=$(awk '{print $4, $5}' "$work"/one/parts/*.list | sort -u)
if [ "$(printf '%s\n' "$times" | wc -l)" -ne 1 ]; then
  echo "the package's files carry more than one time:"
  printf '%s\n' "$times"
  exit 1
fi
# What the package installs: the game in /usr/games, the menu's entry that starts it, and the
# documents as Debian has them: the text over 4 kB compressed (but the copyright file), and every
# link naming a file that is there.
root="$work/one/root"
dpkg-deb -x "$work"/one/blackjack_*.deb "$root"
[ -x "$root/usr/games/blackjack" ] || { echo "the package has no /usr/games/blackjack"; exit 1; }
desktop-file-validate "$root/usr/share/applications/blackjack.desktop"
grep -qx 'Exec=/usr/games/blackjack' "$root/usr/share/applications/blackjack.desktop" || {
  echo "the menu's entry does not start /usr/games/blackjack"
  exit 1
}
doc="$root/usr/share/doc/blackjack"
large=$(cd "$doc" && find . -type f -size +4k ! -name copyright ! -name '*.gz' ! -name '*.svg')
[ -z "$large" ] || { echo "documents that Debian has compressed are not: $large"; exit 1; }
sh "$(dirname "$0")/doc_links.sh" "$doc"
