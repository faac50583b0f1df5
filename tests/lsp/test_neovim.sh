#!/usr/bin/env bash
# Neovim's own LSP client, headless, with quorle lsp as the server.
# Usage: test_neovim.sh QUORLE DATA_FOLDER. Status 77 (skipped) without nvim.
set -euo pipefail
quorle=$1
data=$2
if ! command -v nvim >/dev/null; then
    echo "SKIP: nvim is not installed (apt-get install neovim)"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
# The document and a personal word list of the test's own, never the user's.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp "$here/paragraph.txt" "$home/paragraph.txt"
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state \
    QUORLE=$quorle QUORLE_DATA=$data TEXT=$home/paragraph.txt \
    timeout 60 nvim --headless --clean \
    -c "lua local ok, e = pcall(dofile, '$here/test_neovim.lua'); if not ok then print(e); vim.cmd('cquit 1') end" </dev/null
