#!/bin/sh
# Installs the build folder given as $1 under a scratch folder and checks what a user finds there:
# the game, its manual page, and the documents with the picture that the README shows.
set -eu
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$1" --prefix /usr/local >/dev/null
# The game's folder is bin/, or games/ in a build folder made for the Debian package.
for file in "*/blackjack" share/man/man6/blackjack.6 share/doc/blackjack/README.md \
  share/doc/blackjack/LICENSE; do
  set -- "$stage"/usr/local/$file
  [ -f "$1" ] || { echo "not installed: $file"; exit 1; }
done
doc="$stage/usr/local/share/doc/blackjack"
for picture in $(sed -n 's/.*!\[[^]]*\](\([^)]*\)).*/\1/p' "$doc/README.md"); do
  [ -e "$doc/$picture" ] || { echo "the README's picture is not installed: $picture"; exit 1; }
done
