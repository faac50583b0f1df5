#!/usr/bin/env bash
# The language server's benchmark (bench_lsp.py) on real Gujarati text that
# no one here wrote: the Gujarati translations of Debian packages
# (/usr/share/locale/gu/LC_MESSAGES/*.mo, their message strings through
# msgunfmt and msgexec), with the full dictionary.
#
# Usage: bench/bench_lsp.sh [BUILD_DIR [DICTIONARY_DIR [WORDS]]]
#   BUILD_DIR       holds quorle (default build)
#   DICTIONARY_DIR  the full dictionary (default BUILD_DIR/dictionary)
#   WORDS           words of the document (default 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/translations_text.sh
build=$(realpath "${1:-build}")
dictionary=$(realpath "${2:-$build/dictionary}")
words=${3:-100000}
require_tools msgunfmt msgexec python3
require_full_dictionary "$dictionary"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
full_data_set "$dictionary" "$scratch/data"
translations_text "$scratch/text.txt"
# The server's personal word list is a scratch one, never the user's.
XDG_DATA_HOME=$scratch/xdg python3 bench/bench_lsp.py "$build/quorle" "$scratch/data" "$scratch/text.txt" "$words"
