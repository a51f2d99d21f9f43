#!/usr/bin/env bash
# Plays GAMES (10,000 by default) seeded games of each edition across the
# machine's cores, every game checked after every tick and its save record
# reloaded every 100th tick (build/tools/soak/kaelmoor_soak); fails when a
# game breaks a rule or never reaches its verdict.
#
#   tools/soak.sh [GAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-10000}"
cmake -S . -B build -G Ninja -DKAELMOOR_WERROR=ON > /dev/null
cmake --build build --target kaelmoor_soak
for edition in kaelmoor4 kaelmoor; do
  build/tools/soak/kaelmoor_soak --edition "$edition" --games "$games" --seed 1 --jobs "$(nproc)"
done
