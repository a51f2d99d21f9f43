#!/usr/bin/env bash
# Builds every reader's fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/) and runs them all at once, each
# for the given seconds (60 by default) from its seeds in
# tests/fuzz_seeds/<reader> and its corpus in build-fuzz/corpus/<reader>, then
# prints each target's executions. A finding (crash, hang, leak, failed
# check) is written to build-fuzz/findings/<reader>/ and fails the run; once
# mended, keep it in tests/fixtures/fuzz_regressions/<reader>/, which the
# normal test run reads.
#
#   tools/fuzz.sh [SECONDS [READER...]]
#   tools/fuzz.sh --fixed [READER...]
#
# --fixed (CI) runs each target from its seeds alone, with one random seed and
# a fixed number of executions (about half a minute's worth each here) in
# place of a time: a loaded or slower machine tries the same inputs, not
# fewer, and a run tries nearly the same ones as the run before.
set -euo pipefail
cd "$(dirname "$0")/.."
fixed=0
if [ "${1:-}" = --fixed ]; then
  fixed=1
  seconds=fixed
else
  seconds="${1:-60}"
fi
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(bmp png jpeg x save save_v1 scenario midi movie)
CXX=clang++-14 CC=clang-14 cmake -S . -B build-fuzz -G Ninja -DKAELMOOR_FUZZ=ON -DKAELMOOR_SANITIZE=ON \
  -DBUILD_TESTING=OFF -DKAELMOOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz --target "${readers[@]/%/_fuzzer}"
source tools/sanitizer/environment.sh

# The picture decoders take pictures up to 4096 x 4096 (64 MiB of RGBA), and
# only as large as the file's data can fill: the memory limit leaves room for
# one of them under the sanitizers.
declare -A fixed_runs=([bmp]=4000000 [png]=300000 [jpeg]=1500000 [x]=500000 [save]=4000 [save_v1]=2000
                       [scenario]=15000 [midi]=250000 [movie]=30000)
fuzz() {
  local reader="$1" corpus="build-fuzz/corpus/$1" findings="build-fuzz/findings/$1"
  [ "$fixed" = 0 ] || rm -rf "$corpus"
  mkdir -p "$corpus" "$findings"
  local options=(-timeout=10 -rss_limit_mb=3072 -artifact_prefix="$findings/" -print_final_stats=1)
  if [ "$fixed" = 1 ]; then
    options+=(-seed=1 -runs="${fixed_runs[$reader]}")
  else
    options+=(-max_total_time="$seconds")
  fi
  [ -f "fuzz/$reader.dict" ] && options+=(-dict="fuzz/$reader.dict")
  case "$reader" in
    save) options+=(-max_len=17680) ;;
    save_v1) options+=(-max_len=10776) ;;
    *) options+=(-max_len=65536) ;;
  esac
  "build-fuzz/fuzz/${reader}_fuzzer" "${options[@]}" "$corpus" "tests/fuzz_seeds/$reader" > "build-fuzz/$reader.log" 2>&1
}

pids=()
for reader in "${readers[@]}"; do
  fuzz "$reader" &
  pids+=($!)
done
failed=0
for i in "${!readers[@]}"; do
  reader="${readers[$i]}"
  status=ok
  wait "${pids[$i]}" || { status=FINDING; failed=1; }
  log="build-fuzz/$reader.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "$reader: $status, ${runs:-0} executions$([ "$fixed" = 1 ] || echo " in ${seconds}s"), corpus $(ls "build-fuzz/corpus/$reader" | wc -l) inputs"
  [ "$status" = ok ] || grep -E "ERROR|SUMMARY|fuzz check failed|Test unit written" "$log" | head -n 8
done
exit "$failed"
