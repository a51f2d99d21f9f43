#!/usr/bin/env bash
# Runs a command under a virtual X server of its own (Xvfb on the first free
# display number) and returns the command's status:
#
#   tools/virtual_display.sh ctest --test-dir build -j 8
#
# -noreset: by default the server resets itself whenever its last client
# leaves, and the reset closes every connection it has accepted but not yet
# set up. With window-test processes starting and ending side by side, one of
# them now and then connects just as the last other one leaves and finds its
# connection closed before its first reply ("could not connect to display"),
# more often the more loaded the machine (tools/window_starts.sh counts them).
# Without the reset the server simply keeps serving until the run ends.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
