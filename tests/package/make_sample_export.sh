#!/usr/bin/env bash
# Writes a small hunspell export into OUT_DIR (gu_IN.aff, gu_IN.dic) for the
# tests of the programs that read it: the words those tests name, and every
# 400th word of hunspell-gu's list so that suggestions have neighbours to
# choose from. The builder and the tables are the real ones; only the word
# list is short, so that the tests stay quick.
#   make_sample_export.sh BUILDER TABLES_DIR OUT_DIR
set -euo pipefail
builder=$1 tables=$2 out=$3
list=/usr/share/hunspell/gu_IN.dic

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
words=(કવિ પીળું ઘર છોકરો મૂળ સુંદર શિક્ષક ભાષા કૃપા જ્ઞાન ઊંડું ઇનામ શરીર પાણી છે અને)
{
  printf '%s\n' "${words[@]}"
  [ -f "$list" ] && tail -n +2 "$list" | sed 's|/.*||' | awk 'NR % 400 == 0'
} > "$work/words.txt"
printf '# no curated words\n' > "$work/curated.tsv"
"$builder" --curated "$work/curated.tsv" --tables "$tables" --hunspell "$out" "$work/words.txt" >/dev/null
