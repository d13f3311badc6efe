#!/bin/sh
# Installs the build folder given as $1 under a scratch folder and checks what a user finds there:
# the game in games/ as Debian has games, its manual page, the menu's entry that starts it, and
# the documents with every file that their links name.
set -eu
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$1" --prefix /usr/local >/dev/null
for file in games/blackjack share/man/man6/blackjack.6 share/applications/blackjack.desktop \
  share/doc/blackjack/README.md share/doc/blackjack/LICENSE; do
  [ -f "$stage/usr/local/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop="$stage/usr/local/share/applications/blackjack.desktop"
desktop-file-validate "$desktop"
grep -qx 'Exec=/usr/local/games/blackjack' "$desktop" || {
  echo "the menu's entry does not start the installed game:"
  grep '^Exec=' "$desktop"
  exit 1
}
sh "$(dirname "$0")/doc_links.sh" "$stage/usr/local/share/doc/blackjack"
