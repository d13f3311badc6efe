#!/bin/sh
# Makes the Debian package twice, each time in a new build folder from the sources given as $1
# (as `make package` does), and checks that the two are the same bytes, and that every file in
# the package has one time (files copied from the sources would otherwise keep their checkout's).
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
