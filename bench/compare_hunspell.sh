#!/usr/bin/env bash
# Quorle beside hunspell on real Gujarati text that no one here wrote: the
# Gujarati translations of Debian packages (/usr/share/locale/gu/LC_MESSAGES/
# *.mo, their message strings through msgunfmt and msgexec).
#   acceptance: share of the text's word tokens a checker accepts;
#   detection:  words all checkers accept, one of િ ી ુ ૂ swapped with its
#               partner (swaps that give a word of either dictionary skipped):
#               how many are flagged, how often the original comes first;
#               the same words with one character left out, doubled or
#               swapped with the next: how many are flagged;
#   speed:      -l on 100,000 words of the text, start-up included, and the
#               median time of one suggestion through the -a pipe.
# Three checkers, one run: quorle; hunspell with hunspell-gu, whose .aff lacks
# WORDCHARS (hunspell then splits words at every vowel sign), so a copy with
# WORDCHARS added is used; hunspell with the dictionary quorle-build-dictionary
# exports from the same word lists.
#
# Usage: bench/compare_hunspell.sh [BUILD_DIR [DICTIONARY_DIR [EXPORT_DIR]]]
#   BUILD_DIR       holds quorle (default build)
#   DICTIONARY_DIR  the full dictionary (default BUILD_DIR/dictionary)
#   EXPORT_DIR      gu_IN.dic and gu_IN.aff exported from the same word lists
#                   (default BUILD_DIR/hunspell)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
dictionary=$(realpath "${2:-$build/dictionary}")
export_dir=$(realpath "${3:-$build/hunspell}")
source bench/translations_text.sh
require_tools hunspell msgunfmt msgexec dpkg python3
require_hunspell_gu
require_full_dictionary "$dictionary"
[ -f "$export_dir/gu_IN.aff" ] || { echo "no exported dictionary in $export_dir" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C.UTF-8

full_data_set "$dictionary" "$scratch/data"
hunspell_gu_copy "$scratch/hunspell-gu" "$export_dir"
translations_text "$scratch/text.txt"

# The program's own -l and -a.
quorle=("$build/quorle" --data-dir "$scratch/data")
quorle_list="${quorle[*]} -l"
quorle_pipe="${quorle[*]} -a"

python3 bench/compare_hunspell.py --quorle-list "$quorle_list" --quorle-pipe "$quorle_pipe" \
  --hunspell-gu "$scratch/hunspell-gu/gu_IN" --export "$export_dir/gu_IN" \
  --text "$scratch/text.txt" --speed-text "$scratch/speed.txt"
