#!/usr/bin/env bash
# Installs what the build needs, builds everything with warnings as errors,
# plays 1,000 seeded games under the sanitizers and runs every test (window
# tests under a virtual X server).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
cmake -S . -B build -G Ninja -DKAELMOOR_WERROR=ON
cmake --build build -j "$(nproc)"

# 1,000 seeded random games of each edition under AddressSanitizer and
# UndefinedBehaviorSanitizer, each to the verdict (or a stall, or the tick
# limit, which fails): only the headless runner is built, in a build folder of
# its own.
cmake -S . -B build-asan -G Ninja -DKAELMOOR_WERROR=ON -DKAELMOOR_SANITIZE=ON -DBUILD_TESTING=OFF \
  -DKAELMOOR_BENCH=OFF
cmake --build build-asan -j "$(nproc)" --target kaelmoor4_headless
timeout 1800 build-asan/tools/headless/kaelmoor4_headless --games 1000 --seed 1 --max-ticks 400000 | tail -n 1
timeout 1800 build-asan/tools/headless/kaelmoor4_headless --edition kaelmoor --games 1000 --seed 1 --max-ticks 400000 |
  tail -n 1
# The films through the decoder under the same sanitizers, each with 100
# damaged copies.
cmake --build build-asan -j "$(nproc)" --target film_check kaelmoor_films
timeout 900 build-asan/tools/films/film_check --damaged 100 --seed 1 build-asan/films/*.wmv | tail -n 1

xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"
