#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal
# build and once built with the address and undefined-behaviour sanitizers;
# then a short run of every fuzz target from its seed corpus.
#   scripts/test.sh           everything (what CI runs)
#   scripts/test.sh --quick   the normal build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
scripts/setup.sh

scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
if $quick; then
  exit 0
fi

scripts/build.sh build-sanitize -DQUORLE_SANITIZE=ON -DQUORLE_BENCH=OFF
(cd build-sanitize && QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)")

scripts/fuzz.sh 5
