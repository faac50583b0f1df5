#!/usr/bin/env bash
# Runs every command of the program on a data set and keeps what each one
# printed (standard output, standard error, exit status), one file per run,
# so that two builds can be compared byte for byte:
#
#   tools/record_outputs.sh build/quorle data  /tmp/before-starter
#   ... change the code, rebuild ...
#   tools/record_outputs.sh build/quorle data  /tmp/after-starter
#   diff -r /tmp/before-starter /tmp/after-starter && echo identical
#
# DATA_DIR is passed as --data-dir; use the build folder for the full
# dictionary. With SORT_ALL=1 every page of the data set is sorted too (slow
# on the full dictionary).
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 QUORLE DATA_DIR OUTPUT_DIR" >&2
    exit 2
fi
quorle=$(realpath "$1")
data=$(realpath "$2")
out=$3
mkdir -p "$out"
rm -f "$out"/*.out "$out"/*.err "$out"/*.status

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The personal word list of -a lives here, never in the user's own.
export XDG_DATA_HOME="$work/xdg"

n=0
# run NAME [ARG...]: one run, standard input from $stdin (empty when unset).
run() {
    local name=$1
    shift
    n=$((n + 1))
    local base
    base=$(printf '%s/%03d-%s' "$out" "$n" "$name")
    local status=0
    "$quorle" --data-dir "$data" "$@" <"${stdin:-/dev/null}" >"$base.out" 2>"$base.err" || status=$?
    echo "$status" >"$base.status"
}

run usage --help
run version-ispell -vv

words=(kavi kAl kuvi Sloka " kAl " kamaL Kamal "ka mal" xyz TArA "~Rs" 9 kavI shloka
       agnI bhAShA gujarAtI chhokaro ghar karavu^ "")
run check-roman check "${words[@]}"
for word in "${words[@]}"; do
    run check-one check "$word"
done
run check-gujarati check કવિ ભાષા ગુજરાતી છોકરો ઘર કાળ
run check-gujarati-refused check ઙ
run check-gujarati-mixed check "કવિ" kavi "ક"
run check-gujarati-flag --gujarati check kavi kAl ભાષા
run check-raw --raw check kavi kAl
run check-none check

run translit translit kavi કવિ bhAShA ભાષા ઙ "chhokarAno" ""
run translit-none translit

for letter in A B C D E F G H I J K L M N O P Z a 1 "" AB; do
    run "help-$letter" help "$letter"
done
run help-none help

run count count
run count-extra count x

for entry in k a T g S D aiu x "" " k " kgc; do
    run "show-$entry" show "$entry"
    run "print-$entry" print "$entry" --trace
done
run show-gujarati --gujarati show k
run print-gujarati --gujarati print k --trace
run print-gujarati-a --gujarati print a --trace
run show-none show
run print-bad print k

for answer in a-1 a-2 k-1 k-2 K-1 t-1 s-2 x-1 "" a 1; do
    run "sort-$answer" sort "$answer"
done
if [ "${SORT_ALL:-0}" = 1 ]; then
    for letter in i u e o g c j z d n p f b m y r l v s h; do
        run "sort-$letter-1" sort "$letter-1"
        run "sort-$letter-2" sort "$letter-2"
    done
fi

for word in kavi kamal kAl " kAl " Sloka "~Rs" bhAShA xyz "" k KAVI gh; do
    run "skeleton-$word" skeleton "$word"
done
run skeleton-none skeleton

# Running text: Gujarati and roman words, a misspelling of each kind.
cat >"$work/text.txt" <<'EOF'
કવિ ભાષા ગુજરાતી છોકરાનો ઘરનો કરીને કવી ભાશા
કાળ શબ્દમાળા સાધનપટ્ટી ઙ ાકવિ 12 a
kavi bhAShA kuvi xyzzy
EOF
stdin="$work/text.txt" run list-text -l
stdin="$work/text.txt" run list-text-roman -l --roman
run list-file -l "$work/text.txt"
run list-file-exit-zero -l --exit-zero "$work/text.txt"
cat >"$work/pipe.txt" <<'EOF'
કવિ ભાષા કવી ભાશા છોકરાનો શબ્દમાળા
^kavi kuvi
!
ઘરનો કવી
%
@કવી
કવી
EOF
stdin="$work/pipe.txt" run pipe -a
stdin="$work/pipe.txt" run pipe-roman -a --roman
stdin=
echo "recorded $n runs in $out"
