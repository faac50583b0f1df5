#!/usr/bin/env bash
# Twenty `quorle -a` pipes add 200 words each to one personal word list and
# save it at the same time: the list keeps all 4,000 words, each once.
# Usage: test_personal_list_concurrency.sh QUORLE DATA_FOLDER
set -euo pipefail
quorle=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
list=$scratch/quorle/personal-words

pids=()
for process in $(seq 1 20); do
    {
        for word in $(seq 1 200); do
            echo "*word${process}x${word}"
        done
        echo "#"
    } >"$scratch/input$process"
    "$quorle" --data-dir "$data" -a -p "$list" <"$scratch/input$process" >"$scratch/out$process" 2>&1 &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
if [ "$failed" -ne 0 ]; then
    echo "FAIL: a pipe ended with an error:"
    cat "$scratch"/out*
    exit 1
fi
kept=$(sort -u "$list" | wc -l)
lines=$(wc -l <"$list")
if [ "$kept" -ne 4000 ] || [ "$lines" -ne 4000 ]; then
    echo "FAIL: the list holds $lines lines, $kept distinct words; expected 4000"
    exit 1
fi
if ls -A "$scratch/quorle" | grep -q '^\.'; then
    echo "FAIL: temporary files left: $(ls -A "$scratch/quorle")"
    exit 1
fi
echo "PASS: 20 pipes, 4000 words kept"
