#!/usr/bin/env bash
# Builds build/ the one way that tools/run.sh and tools/test.sh both build
# it: the tree's default build type (RelWithDebInfo, as the top
# CMakeLists.txt sets it) with warnings as errors, so that running one
# after the other rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAELMOOR_WERROR=ON
cmake --build build -j "$(nproc)"
