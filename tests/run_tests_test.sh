#!/bin/sh
# scripts/run-tests on a project of its own (tests/run_tests/), whose presets `failing` and
# `passing` hold a test of each kind: what it says of them against tests/run_tests/expected, the
# times left out, and its exit status; and, with a line of progress each second, that one while
# the last test alone runs, whose name has spaces as GoogleTest's parameterised tests have. $1 is
# the source folder.
set -eu
RUN_TESTS_BUILD=$(mktemp -d)
export RUN_TESTS_BUILD
trap 'rm -rf "$RUN_TESTS_BUILD"' EXIT
out=$RUN_TESTS_BUILD/out
cd "$1/tests/run_tests"
status=0
JOBS=1 PROGRESS_SECONDS=1 "$1/scripts/run-tests" failing passing >"$out" 2>&1 || status=$?
if [ "$status" -ne 1 ]; then
  cat "$out"
  echo "run-tests ended with $status, where a test failed"
  exit 1
fi
if ! grep -q '^passing: 6 of 7 done ([0-9]* s); running: Slow  # GetParam() = b ([0-9]* s)$' "$out"; then
  cat "$out"
  echo "no line of progress with the slow test alone running"
  exit 1
fi
grep -v ' done ([0-9]* s); running: ' "$out" | sed 's/([0-9]* s)/(N s)/g' | diff -u expected -
