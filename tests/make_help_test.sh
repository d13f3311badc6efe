#!/bin/sh
# `make help` in the sources given as $1 has a line for every target that the Makefile declares
# phony, and for no other.
set -eu
makefile="$1/Makefile"
declared=$(sed -n 's/^\.PHONY: *//p' "$makefile" | tr ' ' '\n' | sed '/^$/d' | sort)
listed=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -f "$makefile" help |
  awk '{ print $2 }' | sort)
if [ "$declared" != "$listed" ]; then
  echo "make help and the Makefile's phony targets differ (< only declared, > only listed):"
  echo "$declared" >"${TMPDIR:-/tmp}/declared.$$"
  echo "$listed" | diff "${TMPDIR:-/tmp}/declared.$$" - | grep '^[<>]'
  rm -f "${TMPDIR:-/tmp}/declared.$$"
  exit 1
fi
