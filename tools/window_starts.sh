#!/usr/bin/env bash
# Starts many short window-test processes side by side under one virtual X
# server, with busy loops beside them loading the machine, and counts the
# processes that could not connect to the server:
#
#   tools/window_starts.sh [--server-args "XVFB OPTIONS"] [BUILD [STARTS [JOBS [BUSY]]]]
#
# BUILD is a build folder (build/), STARTS the number of processes (1000),
# JOBS how many run at once (3: few enough that the server is often left
# without clients) and BUSY the number of busy loops (24). The server is the
# tests' own (tools/virtual_display.sh) unless --server-args gives other Xvfb
# options for plain xvfb-run, e.g. "-screen 0 1280x1024x24" for a server that
# resets itself when its last client leaves. Exits with 1 when a start failed.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --under-display ]; then
  # The starts themselves, under the server: every other one a render test
  # (QGuiApplication and an OpenGL context), the rest a shell test
  # (QApplication and the main window).
  shift
  build=$1 starts=$2 jobs=$3 out=$4
  start() {
    local command
    if (($1 % 2)); then
      command=("$build/tests/render_gl_tests" --gtest_filter=GlDeviceCreation.*)
    else
      command=("$build/tests/shell_tests" --gtest_filter=FrameTest.TheHostsSceneCallsReachTheScene)
    fi
    if ! (cd "$build/game/kaelmoor4" && "${command[@]}") > "$out/start-$1" 2>&1; then
      mv "$out/start-$1" "$out/failed-$1"
    else
      rm "$out/start-$1"
    fi
  }
  # The most connections the server held at once, against its limit of clients.
  (
    most=0
    while [ ! -e "$out/done" ]; do
      now=$(ss -x | grep -c "X11-unix/X${DISPLAY#:}\b" || true)
      if ((now > most)); then most=$now; echo "$most" > "$out/most-connections"; fi
      sleep 0.05
    done
  ) &
  sampler=$!
  export -f start
  export build out
  seq "$starts" | xargs -P "$jobs" -I{} bash -c 'start {}'
  touch "$out/done"
  wait "$sampler"
  exit 0
fi

server_args=
if [ "${1:-}" = --server-args ]; then
  server_args=$2
  shift 2
fi
build=${1:-build} starts=${2:-1000} jobs=${3:-3} busy=${4:-24}
for program in render_gl_tests shell_tests; do
  if [ ! -x "$build/tests/$program" ]; then
    echo "no $build/tests/$program: build the tests first" >&2
    exit 2
  fi
done
build=$(cd "$build" && pwd)

out=$(mktemp -d -t window-starts.XXXXXX)
runtime=$(mktemp -d -t window-starts-runtime.XXXXXX)
busy_loops=()
finish() {
  if ((${#busy_loops[@]})); then kill "${busy_loops[@]}" 2> /dev/null || true; fi
  rm -rf "$out" "$runtime"
}
trap finish EXIT
for ((i = 0; i < busy; i++)); do
  (while :; do :; done) &
  busy_loops+=($!)
done

export XDG_RUNTIME_DIR=$runtime
chmod 700 "$runtime"
under_display=(bash "$0" --under-display "$build" "$starts" "$jobs" "$out")
if [ -n "$server_args" ]; then
  xvfb-run -a -s "$server_args" "${under_display[@]}"
else
  bash tools/virtual_display.sh "${under_display[@]}"
fi

failed=$(find "$out" -name 'failed-*' | wc -l)
unconnected=$(grep -l "could not connect to display" "$out"/failed-* 2> /dev/null | wc -l || true)
echo "server: ${server_args:-tools/virtual_display.sh}; $starts starts, $jobs at once, $busy busy loops:" \
     "$failed failed, $unconnected of them could not connect to the display;" \
     "at most $(cat "$out/most-connections" 2> /dev/null || echo 0) connections at once"
for failure in $(find "$out" -name 'failed-*' | head -n 3); do
  echo "--- ${failure##*/}"
  head -n 5 "$failure"
done
((failed == 0))
