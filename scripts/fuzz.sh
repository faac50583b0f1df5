#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each from
# its seed corpus (fuzz/corpus/<target>, never written to), two at a time.
#   scripts/fuzz.sh [seconds per target, default 10] [max executions, default 1000000] [target...]
# New inputs collect in build-fuzz/corpus/<target>; a crash leaves its input
# in build-fuzz/artifacts/<target>/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
runs=${2:-1000000}
shift $(( $# > 2 ? 2 : $# )) || true

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORLE_FUZZ=ON -DQUORLE_BENCH=OFF >/dev/null
cmake --build build-fuzz --target quorle_fuzzers -j"$(nproc)" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(ls fuzz/corpus))
fi

run_one() {
  local target=$1 seconds=$2 runs=$3
  local work=build-fuzz/corpus/$target artifacts=build-fuzz/artifacts/$target/
  mkdir -p "$work" "$artifacts"
  local log=build-fuzz/$target.log status=0
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
    "build-fuzz/fuzz/$target" "$work" "fuzz/corpus/$target" -runs="$runs" \
    -max_total_time="$seconds" -artifact_prefix="$artifacts" -print_final_stats=1 \
    >"$log" 2>&1 || status=$?
  local executions
  executions=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if [ "$status" -eq 0 ]; then
    echo "$target: $executions executions, no crash"
  else
    echo "$target: CRASH after $executions executions (status $status), see $log and $artifacts"
  fi
  return "$status"
}
export -f run_one

printf '%s\n' "${targets[@]}" | xargs -P 2 -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$runs"
