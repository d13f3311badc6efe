#!/bin/sh
# The check of the layers ($1, the layers tool) against HACKING.md's table, on a small tree that
# breaks it: it must fail and name each fault as tests/layers/expected does, whether the tree is
# named by a longer path or, from its own folder, as plain src.
set -u
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
rules=$(pwd)/HACKING.md
check() {
  said=$(cd "$1" && "$tool" check "$rules" "$2" 2>&1)
  status=$?
  printf '%s\n' "$said" | diff -u tests/layers/expected - || exit 1
  [ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
}
check . tests/layers/src
check tests/layers src
