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
# two lines is still found; the font's ligatures back as letters.
text=$(pdftotext -enc UTF-8 "$pdf" - | tr '\n\f' '  ' | tr -s ' ' |
  sed 's/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬀ/ff/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g')
missing=0
while IFS= read -r heading; do
  if [[ "$text" != *"$heading"* ]]; then
    echo "heading not in the PDF: $heading" >&2
    missing=1
  fi
done < <(sed -n 's/^##\{0,1\} \(.*\)$/\1/p' "$manual"/*.md)
[ "$missing" -eq 0 ] || fail "headings missing from the PDF"

# Every paragraph and list item shows in the PDF: its first four words,
# without the Markdown marks, are found in the text (a layout that loses
# blocks fails here).
while IFS= read -r start; do
  if [[ "$text" != *"$start"* ]]; then
    echo "paragraph not in the PDF: $start..." >&2
    missing=1
  fi
done < <(awk '/^$/ { previous = ""; next }
              (previous == "" || /^ *([-*]|[0-9]+\.) /) && !/^(#|!\[|\||```)/ { print }
              { previous = $0 }' "$manual"/*.md |
         sed -E 's/^ *([-*]|[0-9]+\.) +//; s/\*\*//g; s/`//g' |
         awk '{ n = NF < 4 ? NF : 4; line = $1; for (i = 2; i <= n; i++) line = line " " $i; print line }')
[ "$missing" -eq 0 ] || fail "paragraphs missing from the PDF"

used=$(grep -oh '!\[[^]]*\]([^)]*)' "$manual"/*.md | sed 's/.*(\(.*\))/\1/' | sort -u)
for picture in $used; do
  [ -f "$manual/$picture" ] || fail "a chapter names a missing picture: $picture"
done
for picture in "$manual"/img/*.png; do
  grep -qx "img/$(basename "$picture")" <<<"$used" || fail "picture not used: $picture"
done
echo "manual checked: $(wc -w <<<"$used") pictures"
