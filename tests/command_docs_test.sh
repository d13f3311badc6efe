#!/bin/sh
# The check of the command letters and options in the documents ($1, the command_docs tool) on a
# README and a manual page that are wrong, and on LICENSE, which lists neither: it must fail and
# name each fault as tests/command_docs/wrong.expected does (--help, which is right, says nothing).
set -u
said=$("$1" check tests/command_docs/wrong.md tests/command_docs/wrong.6 LICENSE 2>&1)
status=$?
printf '%s\n' "$said" | diff -u tests/command_docs/wrong.expected - || exit 1
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
