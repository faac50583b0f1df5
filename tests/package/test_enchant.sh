#!/usr/bin/env bash
# The hunspell export as Enchant reads it (gedit, GNOME Text Editor and
# Evolution check through Enchant): the files as a user's dictionary, the
# real enchant-2 program. -l flags exactly the misspelled words of a small
# text and keeps inflected words; -a names the right word first for slips.
#   test_enchant.sh BUILDER TABLES_DIR
# Exit status 77 (skipped) when enchant-2 is missing.
set -euo pipefail
builder=$1 tables=$2
here=$(dirname "$0")
command -v enchant-2 >/dev/null || { echo "enchant-2 is not installed (package enchant-2)"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A user's own dictionaries lie in $XDG_CONFIG_HOME/enchant/hunspell, and come
# before the system's (hunspell-gu, where installed); the ordering makes the
# hunspell provider answer for Gujarati rather than aspell-gu.
config=$scratch/config
mkdir -p "$config/enchant"
bash "$here/make_sample_export.sh" "$builder" "$tables" "$config/enchant/hunspell"
echo "gu_IN:hunspell" > "$config/enchant/enchant.ordering"
enchant() { XDG_CONFIG_HOME=$config LC_ALL=C.UTF-8 command enchant-2 -d gu_IN "$@"; }

# Inflected words of listed stems (છોકરાનો, ઘરમાં, કવિઓ) pass; the slips are
# flagged, each once per occurrence, in order.
text='છોકરાનો ઘર સુંદર છે. કવી અને શિક્ષક ઘરમાં ભાશા, કવિઓ પાણી; શરિર મુળ.'
flagged=$(printf '%s\n' "$text" | enchant -l | tr '\n' ' ')
expected='કવી ભાશા શરિર મુળ '
[ "$flagged" = "$expected" ] || fail "-l flags '$flagged', expected '$expected'"

# The right word first: one slip in each uncertain pair the export knows.
slips=("કવી કવિ" "ભાશા ભાષા" "શરિર શરીર" "મુળ મૂળ" "પિળું પીળું" "ક્રુપા કૃપા" "ઉંડું ઊંડું")
for slip in "${slips[@]}"; do
  read -r wrong right <<< "$slip"
  answer=$(printf '%s\n' "$wrong" | enchant -a | sed -n 2p)
  case "$answer" in
    "& $wrong "*": $right"|"& $wrong "*": $right, "*) ;;
    *) fail "-a on $wrong: expected $right first, enchant-2 says: $answer" ;;
  esac
done
# A correct word and an inflected one are answered "*".
answers=$(printf '%s\n' "ઘર છોકરાનો" | enchant -a | sed -n '2,3p' | tr '\n' ' ')
[ "$answers" = "* * " ] || fail "-a on correct words: '$answers'"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "ok: enchant-2 -l flags exactly the slips, -a names the right word first for ${#slips[@]} slips"
