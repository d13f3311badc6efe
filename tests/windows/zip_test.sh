#!/bin/sh
# The Windows zip as a player unpacks it: made anew from the build folder $1 (version $2), it holds
# one folder with the game, the player's README and the licence, the texts as plain text with
# Windows' line ends; the README says what a player on Windows needs and nothing of the
# developers' (make, the manual page, Markdown, files that are not in the zip).
set -eu
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
zip="$work/package/blackjack-$version-windows-x64.zip"
folder="blackjack-$version-windows-x64"
status=0
fail() {
  echo "$1"
  status=1
}
listed=$(zipinfo -1 "$zip" | sort | tr '\n' ' ')
[ "$listed" = "$folder/ $folder/LICENSE.txt $folder/README.txt $folder/blackjack.exe " ] ||
  [ "$listed" = "$folder/LICENSE.txt $folder/README.txt $folder/blackjack.exe " ] ||
  fail "the zip holds: $listed"
unzip -q "$zip" -d "$work/unpacked"
cmp -s "$work/unpacked/$folder/blackjack.exe" "$build/blackjack.exe" ||
  fail "the zip's blackjack.exe is not the build's"
readme="$work/unpacked/$folder/README.txt"
for text in README.txt LICENSE.txt; do
  file="$work/unpacked/$folder/$text"
  lines=$(wc -l <"$file")
  [ "$lines" -gt 0 ] || fail "$text is empty"
  [ "$(grep -c "$(printf '\r')\$" "$file")" -eq "$lines" ] || fail "$text has lines without Windows' line end"
  [ -z "$(tail -c 1 "$file" | tr -d '\n')" ] || fail "$text does not end in a line end"
  LC_ALL=C grep -q '[^[:print:][:space:]]' "$file" && fail "$text holds bytes that are not plain ASCII text"
done
# What a player needs: how to start it, the keys, the rules, the window, the exit statuses.
for wanted in "blackjack $version for Windows" "blackjack.exe" "Enter" "N   new match" "D   deal" \
  "H   hit" "S   stay" "X   leave" "soft 17" "two aces" "78 columns by 28 rows" "Windows Terminal" \
  "classic console" "Exit status" "130   Ctrl+Break" "LICENSE.txt"; do
  grep -qF -- "$wanted" "$readme" || fail "README.txt does not say: $wanted"
done
for unwanted in "make " "](" "man blackjack" "HACKING" "README.md" ".svg" "sudo" "apt" '`' "Ctrl+Z" "wine"; do
  grep -qF -- "$unwanted" "$readme" && fail "README.txt says: $unwanted"
done
exit $status
