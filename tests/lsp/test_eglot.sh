#!/usr/bin/env bash
# Emacs's eglot in batch mode with quorle lsp as the server: flymake's
# diagnostics must name exactly the misspelled words.
# Usage: test_eglot.sh QUORLE DATA_FOLDER. Status 77 (skipped) without
# emacs or eglot.
set -euo pipefail
quorle=$1
data=$2
if ! command -v emacs >/dev/null; then
    echo "SKIP: emacs is not installed (apt-get install emacs-nox)"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp "$here/paragraph.txt" "$home/paragraph.txt"
HOME=$home XDG_DATA_HOME=$home/data QUORLE=$quorle QUORLE_DATA=$data TEXT=$home/paragraph.txt \
    timeout 60 emacs -Q --batch -l "$here/test_eglot.el"
