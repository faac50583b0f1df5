#!/usr/bin/env bash
# Times the full dictionary build from both Debian word lists (hunspell-gu and
# aspell-gu): quorle-build-dictionary (best of 5 runs) beside the
# straightforward Python script naive_build_dictionary.py doing the same
# steps, in one run. Target: the builder within 1 s.
# Usage: bench/bench_build_dictionary.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
builder="$build_dir/quorle-build-dictionary"
hunspell_list=/usr/share/hunspell/gu_IN.dic
[ -x "$builder" ] || { echo "no $builder: build first" >&2; exit 2; }
[ -f "$hunspell_list" ] || { echo "no $hunspell_list: install hunspell-gu" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
aspell -d gu dump master >"$work/aspell-gu.txt"

now() { date +%s.%N; }
seconds() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.3f", to - from }'; }

best=""
for _ in 1 2 3 4 5; do
  start=$(now)
  "$builder" --force --output "$work/dictionary" "$hunspell_list" "$work/aspell-gu.txt" >"$work/counts.txt"
  took=$(seconds "$start" "$(now)")
  best=$(awk -v took="$took" -v best="${best:-1e9}" 'BEGIN { print (took < best ? took : best) }')
done

start=$(now)
python3 bench/naive_build_dictionary.py data tools/dictionary/curated.tsv "$work/naive" \
  "$hunspell_list" "$work/aspell-gu.txt" >"$work/naive-counts.txt"
naive=$(seconds "$start" "$(now)")

printf 'records written\t%s (builder)\t%s (script)\n' \
  "$(awk -F'\t' '$1 == "records written" {print $2}' "$work/counts.txt")" \
  "$(awk -F'\t' '$1 == "records written" {print $2}' "$work/naive-counts.txt")"
printf 'quorle-build-dictionary\t%s s (best of 5; target at most 1 s)\n' "$best"
printf 'baseline Python script\t%s s\n' "$naive"
