#!/usr/bin/env bash
# Emacs's ispell and flyspell in batch mode with quorle as ispell-program-name.
# Usage: test_emacs.sh QUORLE DATA_FOLDER. Status 77 (skipped) without emacs.
set -euo pipefail
quorle=$1
data=$2
if ! command -v emacs >/dev/null; then
    echo "SKIP: emacs is not installed (apt-get install emacs-nox)"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
# A personal word list of the test's own, never the user's.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_DATA_HOME=$home/data QUORLE=$quorle QUORLE_DATA=$data \
    timeout 60 emacs -Q --batch -l "$here/test_ispell.el"
