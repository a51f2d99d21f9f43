#!/usr/bin/env bash
# Installs what the build needs and checks everything, each step timed:
#  1. builds everything with warnings as errors and runs every test (window
#     tests under a virtual X server, tools/virtual_display.sh), then plays
#     10,000 seeded games of each edition checked after every tick
#     (tools/soak.sh);
#  2. builds everything again with AddressSanitizer and
#     UndefinedBehaviorSanitizer (build-asan/), plays 1,000 seeded games of
#     each edition checked after every tick, decodes the films with damaged
#     copies of them, and runs every test again, with
#     the leak check (tools/sanitizer/) except in the window tests: the X,
#     D-Bus and Mesa libraries under Qt keep memory they never free, and their
#     unloaded modules cannot be named in a suppression; the program-run
#     tests run in the leak check of tools/sanitizer/leak_check.sh instead,
#     which holds each program's whole turn against its start-up alone;
#  3. fuzzes every reader of outside input, all at once, each for a fixed
#     number of executions (tools/fuzz.sh --fixed, build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs="$(nproc)"
started=$SECONDS
step() { echo "== $1 (at $(((SECONDS - started) / 60))m$(((SECONDS - started) % 60))s)"; }
run_tests() { bash tools/virtual_display.sh ctest --test-dir "$@" --output-on-failure --timeout 600 -j "$jobs"; }

step "build"
bash tools/build.sh
step "tests"
run_tests build
step "soak"
timeout 1800 bash tools/soak.sh 10000

step "sanitizer build"
cmake -S . -B build-asan -G Ninja -DKAELMOOR_WERROR=ON -DKAELMOOR_SANITIZE=ON -DKAELMOOR_BENCH=OFF
cmake --build build-asan -j "$jobs"
source tools/sanitizer/environment.sh
step "sanitizer games"
for edition in kaelmoor4 kaelmoor; do
  timeout 1800 build-asan/tools/soak/kaelmoor_soak --edition "$edition" --games 1000 --seed 1 --jobs "$jobs" | tail -n 5
done
# The films through the decoder under the same sanitizers, each with 100
# damaged copies.
timeout 900 build-asan/tools/films/film_check --damaged 100 --seed 1 build-asan/films/*.wmv | tail -n 1
step "sanitizer tests"
run_tests build-asan -LE window
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" run_tests build-asan -L window -E 'ProgramRun\.'
step "sanitizer leak check of each program's run"
bash tools/virtual_display.sh bash tools/sanitizer/leak_check.sh build-asan

step "fuzzing"
bash tools/fuzz.sh --fixed
step "done"
