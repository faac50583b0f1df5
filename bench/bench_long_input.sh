#!/usr/bin/env bash
# Long words and long lines through `quorle -a` and `-l`, each beside its
# baseline, in one run: wall time and peak memory (/usr/bin/time).
#   - a 10,000-character word through -a (goal: 50 ms and 100 MB), beside a
#     one-word line (a misspelled word, whose suggestions need the skeleton
#     index) and an empty line (start-up alone); a 100,000-character word
#     through -l, beside the one-word line;
#   - a line of about 1 MB of words through -a (goal: 1.5 times the same words
#     in lines of twelve words), beside those short lines.
# Usage: bench/bench_long_input.sh [BUILD_DIR [DATA_DIR]]
# The words come from /usr/share/hunspell/gu_IN.dic (hunspell-gu) when it is
# installed, else from the data set's own spellings through translit.
set -euo pipefail
build=${1:-build}
data=${2:-$build}
quorle=$build/quorle
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
list=$scratch/personal-words # empty: the user's list stays out of it

if [ -r /usr/share/hunspell/gu_IN.dic ]; then
    sed -n '2,20001{s|/.*||;p}' /usr/share/hunspell/gu_IN.dic >"$scratch/words"
else
    cut -c21-40 "$data"/pg?.txt | tr -d ' \r' | grep -v '[^a-zA-Z^:~]' | grep . \
        | xargs "$quorle" --data-dir "$data" translit 2>/dev/null >"$scratch/words" || true
fi
# About 1 MB of words: the list over and over.
python3 - "$scratch" <<'PY'
import sys
folder = sys.argv[1]
words = open(folder + "/words", encoding="utf-8").read().split()
chosen, size = [], 0
while size < 1_000_000:
    for w in words:
        chosen.append(w)
        size += len(w.encode()) + 1
        if size >= 1_000_000:
            break
open(folder + "/long-line", "w", encoding="utf-8").write(" ".join(chosen) + "\n")
open(folder + "/short-lines", "w", encoding="utf-8").write(
    "".join(" ".join(chosen[i:i + 12]) + "\n" for i in range(0, len(chosen), 12)))
# A word of 10,000 and one of 100,000 characters: Gujarati syllables.
syllables = ["ક", "મ", "લ", "ના", "રી", "શ્", "ષ", "ત", "વિ", "ગુ"]
def word(length):
    out, count, i = [], 0, 0
    while count < length:
        s = syllables[i % len(syllables)]
        out.append(s); count += len(s); i += 1
    return "".join(out)[:length]
open(folder + "/word-10k", "w", encoding="utf-8").write(word(10_000) + "\n")
open(folder + "/word-100k", "w", encoding="utf-8").write(word(100_000) + "\n")
open(folder + "/word-short", "w", encoding="utf-8").write("ભાશા\n")
open(folder + "/empty-line", "w", encoding="utf-8").write("\n")
PY

# Seconds and peak resident memory (MB) of one run; the median of three.
measure() {
    local input=$1
    shift
    local runs=()
    for _ in 1 2 3; do
        /usr/bin/time -f "%e %M" -o "$scratch/time" "$quorle" --data-dir "$data" "$@" -p "$list" \
            <"$input" >"$scratch/out" 2>/dev/null || true
        runs+=("$(tail -n 1 "$scratch/time")") # after "Command exited with non-zero status"
    done
    printf '%s\n' "${runs[@]}" | sort -n | sed -n 2p | awk '{ printf "%8.3f s %8.1f MB", $1, $2 / 1024 }'
}

row() {
    local name=$1 input=$2 baseName=$3 baseInput=$4
    shift 4
    printf '%-28s %s    %-24s %s\n' "$name" "$(measure "$input" "$@")" "$baseName" "$(measure "$baseInput" "$@")"
}

echo "$(wc -w <"$scratch/long-line") words, $(wc -c <"$scratch/long-line") bytes in the long line"
printf '%-28s %22s    %-24s %22s\n' "measurement" "time, peak memory" "baseline" "time, peak memory"
row "-a, 10,000-character word" "$scratch/word-10k" "-a, one short word" "$scratch/word-short" -a
row "-a, 10,000-character word" "$scratch/word-10k" "-a, an empty line" "$scratch/empty-line" -a
row "-l, 100,000-character word" "$scratch/word-100k" "-l, one short word" "$scratch/word-short" -l
row "-a, 1 MB line" "$scratch/long-line" "-a, same words, 12 a line" "$scratch/short-lines" -a
row "-l, 1 MB line" "$scratch/long-line" "-l, same words, 12 a line" "$scratch/short-lines" -l
