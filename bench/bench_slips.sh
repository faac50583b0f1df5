#!/usr/bin/env bash
# The eleven kinds of slips people make in Gujarati (long and short vowels,
# anusvara, n/N, sibilants, l/L, aspiration, dental and retroflex, a dropped
# virama, a letter dropped, doubled, two neighbours exchanged), made from the
# words of real Gujarati text (Debian's translations, bench/translations_text.sh)
# and given to three checkers through their -a pipe, in one run: quorle,
# hunspell with hunspell-gu (WORDCHARS added) and hunspell with the dictionary
# quorle-build-dictionary exports. Slips that give a word of hunspell-gu or
# aspell-gu are skipped.
#
# Usage: bench/bench_slips.sh [--counted] [BUILD_DIR [DICTIONARY_DIR [EXPORT_DIR]]] [-- OPTIONS of bench_slips.py]
#   --counted       make the slips from the counted text (the translations the
#                   word frequencies come from) instead of the measured text:
#                   for tuning, so that the measured text stays unseen
#   BUILD_DIR       holds quorle and aspell-gu.txt (default build)
#   DICTIONARY_DIR  the full dictionary (default BUILD_DIR/dictionary)
#   EXPORT_DIR      gu_IN.dic and gu_IN.aff (default BUILD_DIR/hunspell)
set -euo pipefail
cd "$(dirname "$0")/.."
positional=()
text_of=translations_text
[ "${1:-}" = --counted ] && { text_of=counted_text; shift; }
while [ $# -gt 0 ] && [ "$1" != -- ]; do positional+=("$1"); shift; done
[ "${1:-}" = -- ] && shift
build=$(realpath "${positional[0]:-build}")
dictionary=$(realpath "${positional[1]:-$build/dictionary}")
export_dir=$(realpath "${positional[2]:-$build/hunspell}")
source bench/translations_text.sh
require_tools hunspell aspell msgunfmt msgexec dpkg python3 /usr/bin/time
require_hunspell_gu
require_full_dictionary "$dictionary"
[ -f "$export_dir/gu_IN.aff" ] || { echo "no exported dictionary in $export_dir" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C.UTF-8

full_data_set "$dictionary" "$scratch/data"
hunspell_gu_copy "$scratch/hunspell-gu" "$export_dir"
"$text_of" "$scratch/text.txt"
aspell -d gu dump master > "$scratch/aspell-gu.txt"

quorle=("$build/quorle" --data-dir "$scratch/data")
python3 bench/bench_slips.py --quorle-list "${quorle[*]} -l" --quorle-pipe "${quorle[*]} -a" \
  --hunspell-gu "$scratch/hunspell-gu/gu_IN" --aspell-list "$scratch/aspell-gu.txt" \
  --export "$export_dir/gu_IN" --text "$scratch/text.txt" "$@"
