#!/usr/bin/env bash
# The compiled index (dictionary.idx) measured with its baselines, in one run,
# as whole processes, runs of the commands interleaved:
#   start:   quorle -l on an empty file beside quorle --version (target: at
#            most 1.5 times) and beside -l without the index (page files);
#   speed:   quorle -l on 500,000 or more word tokens of real Gujarati text,
#            start-up included, beside hunspell -l with hunspell-gu
#            (WORDCHARS added, as bench/compare_hunspell.sh does) on the same
#            file (target: 6 times faster) and beside -l without the index;
#   memory:  the peak resident memory of those runs (target: no more than
#            hunspell's);
#   window:  the text window's first verdict after opening (target: 50 ms);
#   -a:      the time to the first suggestion line and a whole -a run over
#            the translations, with the index's suggestion index beside one
#            built at the first suggestion and beside the page files.
# The text: the message strings of Debian's Gujarati translations that the
# benchmarks measure on (bench/translations_text.sh), repeated until it
# holds enough Gujarati words.
#
# Usage: bench/bench_start.sh [BUILD_DIR [DICTIONARY_DIR [RUNS]]]
#   BUILD_DIR       holds quorle and bench/bench_start_window (default build)
#   DICTIONARY_DIR  the full dictionary with its index (default BUILD_DIR/dictionary)
#   RUNS            runs of each command (default 9; the text runs: a third)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
dictionary=$(realpath "${2:-$build/dictionary}")
runs=${3:-9}
source bench/translations_text.sh
require_tools hunspell msgunfmt msgexec python3
require_hunspell_gu
[ -f "$dictionary/dictionary.idx" ] || { echo "no full dictionary with its index in $dictionary" >&2; exit 2; }
[ -f "$build/hunspell/gu_IN.aff" ] || { echo "no hunspell export in $build/hunspell (for WORDCHARS)" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C.UTF-8

# The data set with its index, and the same without it (read as before the
# index: the baseline). Links keep the page files' times.
full_data_set "$dictionary" "$scratch/indexed"
full_data_set "$dictionary" "$scratch/pages"
rm "$scratch/pages/dictionary.idx"
# The same files copied with their times, as an installation writes them
# anew: the kernel may hold the builder's freshly written index in larger
# blocks than a copy's, which changes what reading it costs.
mkdir "$scratch/copied"
cp -a --dereference "$scratch/indexed"/. "$scratch/copied"/
# The index whose suggestion index fails its check (its last byte changed):
# -a builds one at its first suggestion, as before the index held it.
full_data_set "$dictionary" "$scratch/unsuggested"
rm "$scratch/unsuggested/dictionary.idx"
python3 -c 'import sys; b = bytearray(open(sys.argv[1], "rb").read()); b[-1] ^= 1; open(sys.argv[2], "wb").write(b)' \
  "$dictionary/dictionary.idx" "$scratch/unsuggested/dictionary.idx"
hunspell_gu_copy "$scratch/hunspell-gu" "$build/hunspell"
translations_text "$scratch/once.txt"

python3 bench/bench_start.py --quorle "$build/quorle" --indexed "$scratch/indexed" --pages "$scratch/pages" \
  --hunspell "$scratch/hunspell-gu/gu_IN" --once "$scratch/once.txt" --text "$scratch/text.txt" --runs "$runs" \
  --unsuggested "$scratch/unsuggested" --copied "$scratch/copied"

if [ -x "$build/bench/bench_start_window" ]; then
  QT_QPA_PLATFORM=offscreen "$build/bench/bench_start_window" "$scratch/indexed" "$scratch/pages" "$runs"
fi
