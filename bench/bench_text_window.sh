#!/usr/bin/env bash
# The text window's benchmark (bench_text_window) on real Gujarati text that no
# one here wrote: the Gujarati translations of Debian packages
# (/usr/share/locale/gu/LC_MESSAGES/*.mo, their message strings through
# msgunfmt and msgexec), with the full dictionary.
#
# Usage: bench/bench_text_window.sh [BUILD_DIR [DICTIONARY_DIR [WORDS]]]
#   BUILD_DIR       holds bench/bench_text_window (default build)
#   DICTIONARY_DIR  the full dictionary (default BUILD_DIR/dictionary)
#   WORDS           words pasted (default 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/translations_text.sh
build=$(realpath "${1:-build}")
dictionary=$(realpath "${2:-$build/dictionary}")
words=${3:-100000}
require_tools msgunfmt msgexec
require_full_dictionary "$dictionary"
[ -x "$build/bench/bench_text_window" ] || { echo "no bench_text_window in $build/bench" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

full_data_set "$dictionary" "$scratch/data"
translations_text "$scratch/text.txt"
"$build/bench/bench_text_window" "$scratch/data" "$scratch/text.txt" "$words"
