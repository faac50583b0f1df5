#!/usr/bin/env bash
# The LibreOffice extension (.oxt) in the real LibreOffice: packed from a
# small export by the build's own script, added with unopkg as a normal user,
# then the hunspell spell checker asked through UNO for a table of correct
# and misspelled words and the first suggestion for each slip.
#   test_libreoffice.sh BUILDER TABLES_DIR ADDONS_SCRIPT LICENCE_FILE
# unopkg refuses root without --shared, so as root the test runs LibreOffice
# as the user nobody, with a scratch home. Exit status 77 (skipped) when
# LibreOffice or python3-uno is missing.
set -euo pipefail
builder=$1 tables=$2 addons_script=$3 licence=$4
here=$(realpath "$(dirname "$0")")
for program in soffice unopkg; do
  command -v $program >/dev/null || { echo "$program is missing (package libreoffice-writer-nogui)"; exit 77; }
done
/usr/bin/python3 -c 'import uno' 2>/dev/null || { echo "python3-uno is not installed"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

bash "$here/make_sample_export.sh" "$builder" "$tables" "$scratch/export"
cmake -DEXPORT_DIR="$scratch/export" -DOUTPUT_DIR="$scratch/addons" -DVERSION=0.0.1 \
  -DLICENCE=GPL-3.0-or-later -DLICENCE_FILE="$licence" -DCONTACT=maintainers@quorle.example \
  -P "$addons_script"
oxt=$scratch/addons/quorle-gu-IN.oxt

# Everything LibreOffice writes stays in the scratch folder.
mkdir -p "$scratch/home"
profile=file://$scratch/profile
as_user=(env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" LC_ALL=C.UTF-8)
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody: "$scratch"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_user[@]}")
fi

"${as_user[@]}" unopkg add --suppress-license "-env:UserInstallation=$profile" "$oxt" ||
  fail "unopkg add refused the extension"
listing=$("${as_user[@]}" unopkg list "-env:UserInstallation=$profile" 2>&1)
grep -q "Identifier: example.quorle.dictionary.gu-IN" <<<"$listing" ||
  fail "unopkg list does not show the extension: $listing"
grep -q "Version: 0.0.1" <<<"$listing" || fail "unopkg list shows another version: $listing"

# word, verdict, first suggestion ("*" when any or none is right): the
# inflected words (which hunspell-gu's list lacks) pass, the slips get the
# word they miss.
cases=(
  "કવિ valid *"
  "ભાષા valid *"
  "છોકરાનો valid *"
  "ઘરમાં valid *"
  "કવિઓ valid *"
  "કવી invalid કવિ"
  "ભાશા invalid ભાષા"
  "શરિર invalid શરીર"
  "મુળ invalid મૂળ"
  "ગ્નાન invalid જ્ઞાન"
)
words=()
for case in "${cases[@]}"; do
  words+=("${case%% *}")
done
table=$(cd "$scratch" && "${as_user[@]}" /usr/bin/python3 "$here/libreoffice_spell.py" "$profile" "${words[@]}") ||
  fail "asking LibreOffice failed"
for case in "${cases[@]}"; do
  read -r word verdict first <<< "$case"
  row=$(awk -F'\t' -v w="$word" '$1 == w' <<<"$table")
  IFS=$'\t' read -r _ got_verdict got_first <<< "$row"
  [ "${got_verdict:-}" = "$verdict" ] || fail "$word: LibreOffice says '${got_verdict:-nothing}', expected $verdict"
  if [ "$first" != "*" ] && [ "${got_first:-}" != "$first" ]; then
    fail "$word: first suggestion '${got_first:-none}', expected $first"
  fi
done
echo "$table"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "ok: the extension added by unopkg, LibreOffice's spell checker answers ${#cases[@]} words as expected"
