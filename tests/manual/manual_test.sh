#!/usr/bin/env bash
# Checks the built manual against its Markdown: the PDF exists, its text
# holds every chapter and section heading, and every picture the chapters
# name is in the repository (and every picture there is used).
#   manual_test.sh <source folder of the manual> <built PDF>
set -euo pipefail
manual=$1
pdf=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -s "$pdf" ] || fail "the manual was not built: $pdf"
for chapter in "$manual"/*.md; do
  [ "$chapter" -ot "$pdf" ] || fail "the manual is older than $(basename "$chapter")"
done

# The PDF's text on one line with single blanks, so a heading broken over
# two lines is still found.
text=$(pdftotext -enc UTF-8 "$pdf" - | tr '\n\f' '  ' | tr -s ' ')
missing=0
while IFS= read -r heading; do
  if [[ "$text" != *"$heading"* ]]; then
    echo "heading not in the PDF: $heading" >&2
    missing=1
  fi
done < <(sed -n 's/^##\{0,1\} \(.*\)$/\1/p' "$manual"/*.md)
[ "$missing" -eq 0 ] || fail "headings missing from the PDF"

used=$(grep -oh '!\[[^]]*\]([^)]*)' "$manual"/*.md | sed 's/.*(\(.*\))/\1/' | sort -u)
for picture in $used; do
  [ -f "$manual/$picture" ] || fail "a chapter names a missing picture: $picture"
done
for picture in "$manual"/img/*.png; do
  grep -qx "img/$(basename "$picture")" <<<"$used" || fail "picture not used: $picture"
done
echo "manual checked: $(wc -w <<<"$used") pictures"
