#!/usr/bin/env bash
# The exported gu_IN.dic/.aff as the real hunspell reads them: every word of
# the dictionary accepted, every slip in a pair of uncertain or confused
# letters flagged with the right word first, endings accepted on a listed stem
# of their class only.
# Usage: test_hunspell_export.sh BUILDER TABLES_DIR
# Exit status 77 (skipped) when hunspell or hunspell-gu is missing.
set -euo pipefail

builder=$1
tables=$2
list=/usr/share/hunspell/gu_IN.dic
command -v hunspell >/dev/null || { echo "hunspell is not installed (package hunspell)"; exit 77; }
[ -f "$list" ] || { echo "$list is not installed (package hunspell-gu)"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# UTF-8 input whatever the locale.
hunspell() { command hunspell -i utf-8 "$@"; }

# Words every case below needs, and every 400th word of the real list.
# દીન + નો reads as દિનનો, a listed word, misspelt: the export forbids it;
# so too કરમ + માં, ક્રમમાં with its virama left out.
# કરે and કરશે make કરવું a verb; બોલવું shows no class. The counted text
# holds આખો and મહિનો: આખ, one list's word never counted, and મહ + નો are
# their slips, which the check refuses. બેન્ક is બૅન્ક without its candra.
fixture=(કવિ પીળું ઘર છોકરો મૂળ સુંદર શિક્ષક ભાષા કૃપા જ્ઞાન ઊંડું ઇનામ દીન દિનનો
         પાણી સમય મોટું કાગળ દૂધ કાળો કરવું કરે કરશે બોલવું કરમ ક્રમમાં
         આખો આખ મહિનો મહ બૅન્ક)
{
  printf '%s\n' "${fixture[@]}"
  tail -n +2 "$list" | sed 's|/.*||' | awk 'NR % 400 == 0'
} > "$scratch/words.txt"
printf '# fixture\n' > "$scratch/curated.tsv"
printf 'આખો\t5\nમહિનો\t5\n' > "$scratch/counted.tsv"
"$builder" --curated "$scratch/curated.tsv" --tables "$tables" --hunspell "$scratch/export" \
  --frequencies "$scratch/counted.tsv" "$scratch/words.txt" > "$scratch/counts.txt" || fail "the builder failed"
for file in gu_IN.dic gu_IN.aff; do
  [ -s "$scratch/export/$file" ] || fail "no $file written"
done
dictionary="$scratch/export/gu_IN"

# Every word of the .dic, read back by hunspell: not one rejected, but for
# the forbidden forms, each of them rejected.
forbidden=$(sed -n 's/^FORBIDDENWORD //p' "$dictionary.aff")
tail -n +2 "$dictionary.dic" | grep -v "/\(.*,\)\?$forbidden\(,.*\)\?$" | sed 's|/.*||' > "$scratch/dic-words.txt"
tail -n +2 "$dictionary.dic" | grep "/\(.*,\)\?$forbidden\(,.*\)\?$" | sed 's|/.*||' > "$scratch/forbidden.txt"
words=$(wc -l < "$scratch/dic-words.txt")
[ "$words" -gt 300 ] || fail "only $words words exported"
rejected=$(hunspell -d "$dictionary" -l < "$scratch/dic-words.txt")
[ -z "$rejected" ] || fail "hunspell rejects exported words: $(echo "$rejected" | head -5 | tr '\n' ' ')"
if [ -f "$tables/endings.txt" ]; then
  for form in દીનનો કરમમાં આખ મહનો; do
    grep -qx "$form" "$scratch/forbidden.txt" || fail "$form is not forbidden"
  done
  accepted=$(hunspell -d "$dictionary" -G < "$scratch/forbidden.txt")
  [ -z "$accepted" ] || fail "hunspell accepts forbidden forms: $(echo "$accepted" | head -5 | tr '\n' ' ')"
fi

# A listed word with its candra mark left out is accepted, as the check accepts it.
[ -z "$(printf '%s\n' બેન્ક બેન્કનો | hunspell -d "$dictionary" -l)" ] || fail "બેન્ક (બૅન્ક without its candra) rejected"

# Words in running text stay whole (WORDCHARS): a line of fixture words with
# punctuation gives nothing.
echo "કવિ, પીળું ઘર; સુંદર (ભાષા)." | hunspell -d "$dictionary" -l > "$scratch/line.txt"
[ ! -s "$scratch/line.txt" ] || fail "words of a line split or rejected: $(tr '\n' ' ' < "$scratch/line.txt")"

# One slip per pair of the lookup key, then of letters people confuse (ન/ણ,
# શ/ષ/સ, an aspirate, a retroflex, લ/ળ), and the word hunspell must name first.
slips=(
  "કવી કવિ" "પિળું પીળું" "મુળ મૂળ" "સૂંદર સુંદર" "શીક્ષક શિક્ષક"
  "ભાશા ભાષા" "ક્રુપા કૃપા" "ગ્નાન જ્ઞાન" "ઉંડું ઊંડું" "ઈનામ ઇનામ"
  "પાની પાણી" "શમય સમય" "ખાગળ કાગળ" "ધૂધ દૂધ" "મોતું મોટું" "કાલો કાળો"
)
for slip in "${slips[@]}"; do
  read -r wrong right <<< "$slip"
  answer=$(printf '%s\n' "$wrong" | hunspell -d "$dictionary" -a | sed -n 2p)
  case "$answer" in
    "& $wrong "*": $right"|"& $wrong "*": $right, "*) ;;
    *) fail "$wrong: expected $right first, hunspell says: $answer" ;;
  esac
done

# Endings: a listed stem takes those of its class (a stem of no known class
# a noun's), an unlisted misspelt one none.
if [ -f "$tables/endings.txt" ]; then
  grep -q '^SFX ' "$dictionary.aff" || fail "endings.txt present but no suffix rules"
  inflected=$(printf '%s\n' ઘરે ઘરનો ઘરમાં કવિઓ છોકરાનો કરીને કરશો કરેલ બોલવાનો | hunspell -d "$dictionary" -l)
  [ -z "$inflected" ] || fail "inflected forms rejected: $(echo "$inflected" | tr '\n' ' ')"
  misspelt=$(printf '%s\n' ઘારે છૂકરાનો | hunspell -d "$dictionary" -l | wc -l)
  [ "$misspelt" -eq 2 ] || fail "a misspelt stem with an ending was accepted"
  if grep -q '^\[verb\]' "$tables/endings.txt"; then
    # A noun's ending on a verb, a verb's on a stem of no known class.
    wrong_class=$(printf '%s\n' કરવુંમાં બોલે | hunspell -d "$dictionary" -l | wc -l)
    [ "$wrong_class" -eq 2 ] || fail "an ending was accepted on a stem of another class"
  fi
fi
echo "ok: $words words, ${#slips[@]} slips"
