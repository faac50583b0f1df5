#!/usr/bin/env bash
# quorle links no Qt; it hands what needs Qt (commands, windows, lsp) to
# quorle-qt, installed in ../libexec/quorle, which reads the data set quorle
# found and whose exit status is the program's. Without quorle-qt, that is a
# clear error (status 2) and -l still works.
# Usage: test_front_door.sh QUORLE QUORLE_QT DATA_FOLDER
set -uo pipefail
quorle=$1 quorle_qt=$2 data=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ldd "$quorle" | grep -i 'libQt'; then
    fail "quorle loads Qt"
fi

# The installed layout. quorle-qt is a link, so its own folder (the build's)
# holds a complete data set; the one quorle finds lacks pgk.txt.
mkdir -p "$scratch/bin" "$scratch/libexec/quorle" "$scratch/share"
cp "$quorle" "$scratch/bin/quorle"
ln -s "$(realpath "$quorle_qt")" "$scratch/libexec/quorle/quorle-qt"
cp -r "$data" "$scratch/share/quorle"
installed=$scratch/bin/quorle

# run ARGUMENTS...: sets status, out and err.
run() {
    status=0
    out=$(cd "$scratch" && "$installed" "$@" 2>"$scratch/err" </dev/null) || status=$?
    err=$(cat "$scratch/err")
}

# Each row: arguments | status | a line of stdout or stderr.
while IFS='|' read -r arguments expected line; do
    [ -z "$arguments" ] && continue
    read -ra words <<<"$arguments"
    run "${words[@]}"
    [ "$status" = "$expected" ] || fail "$arguments: status $status, not $expected ($err)"
    grep -qxF "$line" <<<"$out"$'\n'"$err" || fail "$arguments: no line '$line' in: $out $err"
done <<'ROWS'
check kavi|0|status	Exact spelling
check kvx|1|status	Fine as it is
check|2|quorle: check needs at least one WORD
ROWS

mv "$scratch/share/quorle/pgk.txt" "$scratch"
run check kavi
[ "$status" = 2 ] && [ "$err" = "Missing: pgk.txt" ] ||
    fail "quorle-qt did not read quorle's data set: status $status, '$err'"
mv "$scratch/pgk.txt" "$scratch/share/quorle"

rm "$scratch/libexec/quorle/quorle-qt"
run check kavi
[ "$status" = 2 ] && grep -q "^quorle: cannot start .*quorle-qt.*No such file or directory" <<<"$err" ||
    fail "without quorle-qt: status $status, '$err'"
status=0
out=$(echo 'કવિ ભાશા' | "$installed" -l) || status=$?
[ "$status" = 1 ] && [ "$out" = "ભાશા" ] || fail "-l without quorle-qt: status $status, '$out'"

[ "$failures" -eq 0 ] || exit 1
echo "front door: all passed"
