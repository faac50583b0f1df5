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
build=$(realpath "${1:-build}")
dictionary=$(realpath "${2:-$build/dictionary}")
words=${3:-100000}
for tool in msgunfmt msgexec python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 2; }
done
[ -f "$dictionary/pga.txt" ] || { echo "no full dictionary in $dictionary" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/data"
ln -s "$dictionary"/* "$scratch/data/"
[ -e "$scratch/data/endings.txt" ] || ln -s "$PWD/data/endings.txt" "$scratch/data/endings.txt"

for mo in /usr/share/locale/gu/LC_MESSAGES/*.mo; do
  msgunfmt "$mo" | msgexec -i - 0 | tr '\0' '\n'
done > "$scratch/text.txt"
echo "Text: $(ls /usr/share/locale/gu/LC_MESSAGES/*.mo | wc -l) translation files" \
  "($(dpkg -S /usr/share/locale/gu/LC_MESSAGES/*.mo 2>/dev/null | cut -d: -f1 | sort -u | tr '\n' ' '))"
# The server's personal word list is a scratch one, never the user's.
XDG_DATA_HOME=$scratch/xdg python3 bench/bench_lsp.py "$build/quorle" "$scratch/data" "$scratch/text.txt" "$words"
