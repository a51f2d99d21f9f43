#!/usr/bin/env bash
# The leak check of one real run of each program, under a virtual X server:
#   bash tools/sanitizer/leak_check.sh [BUILD_DIR]   (default build-asan, a
#   -DKAELMOOR_SANITIZE=ON build)
# For each edition the program-run window test plays a whole turn with a
# battle, saves, loads and quits (ProgramRun.ATurnWithABattle...), and
# beside it the same program only starts and quits
# (ProgramRun.TheStartUpAlone...), each in a process of its own with the leak
# check on. The libraries under Qt (X, D-Bus, fontconfig, Mesa) keep a little
# memory they never free, so the start-up's leaks are the measure: the whole
# run may leak at most ALLOWANCE_BYTES bytes and ALLOWANCE_ALLOCATIONS
# allocations more than the start-up alone, and no leaked allocation may have
# been made through our own code (a frame in game/, first_edition/, scene/,
# platform/, media/, shell/ or resources/). Each process must also end through
# the leak check itself: LeakSanitizer's thread log (log_threads) shows that
# it ran, so a run that ends past it (_exit, a crash, a lost X connection)
# fails rather than passing with no report.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$source_dir/build-asan}" && pwd)"
source "$source_dir/tools/sanitizer/environment.sh"

ALLOWANCE_BYTES=1024
ALLOWANCE_ALLOCATIONS=4
LEAK_EXIT=23  # LeakSanitizer's exit status, told apart from a failed test's 1
# Our sources as the build's debug information names them (the folder as
# given, or with its symbolic links resolved).
ours="($source_dir|$(cd "$source_dir" && pwd -P))/(game|first_edition|scene|platform|media|shell|resources)/"

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
failures=0

fail() {
  echo "leak check: $*" >&2
  failures=$((failures + 1))
}

# A run's sanitizer reports without the leak check's thread log.
reports() { awk '!/^==[0-9]+==/ || /==ERROR:/' "$logs/$1.log" >&2; }

# Runs one test of shell_tests in a process of its own; its sanitizer log is
# $logs/<name>.<pid>, its output $logs/<name>.out. Sets bytes and allocations
# from LeakSanitizer's summary; false (after saying why) when the run failed
# or ended without the leak check.
run() {
  local name="$1" test="$2" status=0
  (cd "$build/game/kaelmoor4" &&
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=1" \
      LSAN_OPTIONS="$LSAN_OPTIONS:exitcode=$LEAK_EXIT:log_threads=1:log_path=$logs/$name" \
      "$build/tests/shell_tests" --gtest_filter="$test" >"$logs/$name.out" 2>&1) || status=$?
  cat "$logs/$name".[0-9]* >"$logs/$name.log" 2>/dev/null || true
  bytes=0
  allocations=0
  if ! grep -q '^\[  PASSED  \] 1 test' "$logs/$name.out"; then
    fail "$test did not pass (exit status $status):"
    tail -n 40 "$logs/$name.out" >&2
    reports "$name"
    return 1
  fi
  if grep -q -e 'ERROR: AddressSanitizer' -e 'runtime error:' -e 'LeakSanitizer has encountered' "$logs/$name.log"; then
    fail "$test: a sanitizer error:"
    reports "$name"
    return 1
  fi
  if ! grep -q 'Processing thread' "$logs/$name.log" || { [ "$status" -ne 0 ] && [ "$status" -ne "$LEAK_EXIT" ]; }; then
    fail "$test ended without the leak check (exit status $status): it left through a way that skips it"
    tail -n 20 "$logs/$name.out" >&2
    return 1
  fi
  local summary
  summary="$(sed -n 's/^SUMMARY: AddressSanitizer: \([0-9]*\) byte(s) leaked in \([0-9]*\) allocation(s).*/\1 \2/p' \
    "$logs/$name.log")"
  if [ "$status" -eq "$LEAK_EXIT" ] && [ -z "$summary" ]; then
    fail "$test ended with the leak status but without LeakSanitizer's summary"
    reports "$name"
    return 1
  fi
  [ -n "$summary" ] && read -r bytes allocations <<<"$summary"
  # Each leaked allocation's report: its heading and stack up to the blank line.
  local ours_leaked
  ours_leaked="$(awk -v ours="$ours" '
    /^(Direct|Indirect) leak of/ { block = $0; inside = 1; mine = 0; next }
    inside && /^ *#[0-9]+ / { block = block "\n" $0; if ($0 ~ ours) mine = 1; next }
    inside { if (mine) print block "\n"; inside = 0 }
    END { if (inside && mine) print block }' "$logs/$name.log")"
  if [ -n "$ours_leaked" ]; then
    fail "$test leaked memory allocated through our own code:"
    echo "$ours_leaked" >&2
  fi
  return 0
}

for edition in kaelmoor4 kaelmoor; do
  run "$edition.start" "Editions/ProgramRun.TheStartUpAloneThenTheEnd/$edition" || continue
  start_bytes=$bytes
  start_allocations=$allocations
  started=$SECONDS
  run "$edition.turn" "Editions/ProgramRun.ATurnWithABattleThenASaveALoadAndTheEnd/$edition" || continue
  echo "$edition: the start-up alone leaked $start_bytes bytes in $start_allocations allocations, a turn with a" \
    "battle, a save, a load and the end $bytes bytes in $allocations allocations ($((SECONDS - started)) s)"
  if [ "$bytes" -gt $((start_bytes + ALLOWANCE_BYTES)) ] || [ "$allocations" -gt $((start_allocations + ALLOWANCE_ALLOCATIONS)) ]; then
    fail "$edition: the leaks grow with play, beyond the allowance of $ALLOWANCE_BYTES bytes and" \
      "$ALLOWANCE_ALLOCATIONS allocations over the start-up's; the whole run's report:"
    reports "$edition.turn"
  fi
done
[ "$failures" -eq 0 ] || { echo "leak check: $failures failure(s)" >&2; exit 1; }
echo "leak check: no leak grows with play, none through our own code"
