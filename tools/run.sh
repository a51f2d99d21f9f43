#!/usr/bin/env bash
# Installs what the build needs, builds the game and starts the campaign
# edition in its game folder. Pass "kaelmoor" to start the first edition.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-kaelmoor4}"
bash tools/install-deps.sh
bash tools/build.sh
folder="build/game/$program"
if [ ! -x "$folder/$program" ]; then
  echo "$program is not a program of this tree: kaelmoor4 (the campaign edition) or kaelmoor (the first edition)." >&2
  exit 1
fi
cd "$folder" && exec "./$program"
