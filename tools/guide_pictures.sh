#!/usr/bin/env bash
# Takes the README's pictures of the campaign edition anew from the built
# program, under a virtual X server, into docs/pictures/ (the title board, the
# fleet dialog, the play board and a battle with smoke):
#
#   bash tools/guide_pictures.sh [BUILD]
#
# BUILD is the build folder (build by default); the tool is built first. The
# game's dice are seeded, but where the battle's picture falls follows the
# run's timing, so a new one may differ from the last in its details.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target guide_pictures
runtime="$(mktemp -d)"  # the single-instance guard's folder, of this run alone
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
bash tools/virtual_display.sh "$build/tools/guide/guide_pictures" docs/pictures
