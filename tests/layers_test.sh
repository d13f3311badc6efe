#!/bin/sh
# The check of the layers ($1, the layers tool) against HACKING.md's table, on a small tree that
# breaks it: it must fail and name each fault as tests/layers/expected does.
set -u
said=$("$1" check HACKING.md tests/layers/src 2>&1)
status=$?
printf '%s\n' "$said" | diff -u tests/layers/expected - || exit 1
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
