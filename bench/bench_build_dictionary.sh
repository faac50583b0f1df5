#!/usr/bin/env bash
# Times the full dictionary build from both Debian word lists (hunspell-gu and
# aspell-gu): quorle-build-dictionary (best of 5 runs) beside the
# straightforward Python script naive_build_dictionary.py doing the same
# steps, in one run. Target: the builder within 1 s of wall time. The CPU time
# (user + system, over all threads) and the load average are printed too, as
# wall times mean little on a busy machine.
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

TIMEFORMAT='%R %U %S'
# Runs the command with its output in $work/$1.out; prints "wall cpu" seconds.
timed() {
  local name=$1
  shift
  { time "$@" >"$work/$name.out" 2>"$work/$name.err"; } 2>&1 |
    awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}

best_wall=1e9
best_cpu=1e9
for _ in 1 2 3 4 5; do
  read -r wall cpu < <(timed builder "$builder" --force --output "$work/dictionary" "$hunspell_list" "$work/aspell-gu.txt")
  read -r best_wall best_cpu < <(awk -v w="$wall" -v c="$cpu" -v bw="$best_wall" -v bc="$best_cpu" \
    'BEGIN { if (w < bw) { bw = w; bc = c }; print bw, bc }')
done
read -r naive_wall naive_cpu < <(timed naive python3 bench/naive_build_dictionary.py data \
  tools/dictionary/curated.tsv "$work/naive" "$hunspell_list" "$work/aspell-gu.txt")

records() { awk -F'\t' '$1 == "records written" { print $2 }' "$work/$1.out"; }
printf 'load average\t%s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
printf 'records written\t%s (builder)\t%s (script)\n' "$(records builder)" "$(records naive)"
printf 'quorle-build-dictionary\t%s s wall (best of 5; target at most 1 s)\t%s s CPU\n' "$best_wall" "$best_cpu"
printf 'baseline Python script\t%s s wall\t%s s CPU\n' "$naive_wall" "$naive_cpu"
