#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal
# build and once built with the address and undefined-behaviour sanitizers;
# then a short run of every fuzz target from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

scripts/build.sh build-sanitize -DQUORLE_SANITIZE=ON -DQUORLE_BENCH=OFF
(cd build-sanitize && QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)")

scripts/fuzz.sh 5
