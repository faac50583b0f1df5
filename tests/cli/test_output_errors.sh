#!/usr/bin/env bash
# Output that cannot be written (/dev/full) is an error for every command:
# status 2 and a message, never status 0 or 1 in silence. And -l reads any
# file the user names: a pipe, /dev/stdin, a process substitution.
# Usage: test_output_errors.sh QUORLE DATA_FOLDER
set -uo pipefail
quorle=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'કવિ કવી ભાશા\n' >"$scratch/text"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Each row: the arguments (one string, split on spaces) and the input.
while IFS='|' read -r arguments input; do
    [ -z "$arguments" ] && continue
    status=0
    printf '%b' "$input" | "$quorle" --data-dir "$data" $arguments -p "$scratch/list" \
        >/dev/full 2>"$scratch/err" || status=$?
    if [ "$status" -ne 2 ] || ! grep -q "cannot write the output" "$scratch/err"; then
        fail "$arguments > /dev/full: status $status, stderr: $(cat "$scratch/err")"
    fi
done <<'TABLE'
-l|કવી ભાશા\n
-l --exit-zero|કવી\n
-a|કવી\n
TABLE
# Commands of their own take no -p: a table without it.
while IFS='|' read -r arguments; do
    [ -z "$arguments" ] && continue
    status=0
    "$quorle" --data-dir "$data" $arguments >/dev/full 2>"$scratch/err" </dev/null || status=$?
    if [ "$status" -ne 2 ] || ! grep -q "cannot write the output" "$scratch/err"; then
        fail "$arguments > /dev/full: status $status, stderr: $(cat "$scratch/err")"
    fi
done <<'TABLE'
check kavi
check kavI
translit kavi
count
help A
show k
sort a-1
skeleton kavi
--help
--version
-vv
TABLE

# -l reads what the user names, whatever kind of file it is.
expected=$'કવી\nભાશા'
for way in pipe stdin substitution; do
    case $way in
    pipe) got=$(cat "$scratch/text" | "$quorle" --data-dir "$data" -l -p "$scratch/list" -) ;;
    stdin) got=$("$quorle" --data-dir "$data" -l -p "$scratch/list" /dev/stdin <"$scratch/text") ;;
    substitution) got=$("$quorle" --data-dir "$data" -l -p "$scratch/list" <(cat "$scratch/text")) ;;
    esac
    [ "$got" = "$expected" ] || fail "-l through $way: got '$got'"
done
status=0
"$quorle" --data-dir "$data" -l -p "$scratch/list" "" 2>"$scratch/err" </dev/null || status=$?
[ "$status" -eq 2 ] && grep -q "a file name is empty" "$scratch/err" || fail "-l '': status $status, $(cat "$scratch/err")"

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
