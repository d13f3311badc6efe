#!/bin/sh
# The check of the rules' examples ($1, the rule_examples tool) on wrong examples and on a file
# with none: it must fail and name each fault as tests/rule_examples/wrong.expected does.
set -u
said=$("$1" check tests/rule_examples/wrong.md LICENSE 2>&1)
status=$?
printf '%s\n' "$said" | diff -u tests/rule_examples/wrong.expected - || exit 1
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
