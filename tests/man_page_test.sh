#!/bin/sh
# Renders the manual page given as $1 and fails on any warning from man or groff; skipped (77)
# where man is not installed.
set -u
command -v man >/dev/null 2>&1 || { echo "man is not installed: skipped"; exit 77; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"
  exit 1
fi
