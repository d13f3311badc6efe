#!/bin/sh
# Every link of each Markdown document under the folder $1, plain or gzipped, to a file of its own
# (no address, no anchor alone) names a file that is there, beside the document or below it.
set -eu
status=0
for document in $(find "$1" -name '*.md' -o -name '*.md.gz'); do
  case $document in *.gz) read="gzip -dc" ;; *) read="cat" ;; esac
  for target in $($read "$document" | grep -o '\]([^)]*)' | sed 's/^](\([^)#]*\).*/\1/'); do
    case $target in "" | *://* | mailto:*) continue ;; esac
    [ -e "$(dirname "$document")/$target" ] || {
      echo "${document#"$1"/} links to $target, which is not installed"
      status=1
    }
  done
done
exit $status
