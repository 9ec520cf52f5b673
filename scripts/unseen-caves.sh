#!/bin/sh
# Makes 50 caves the solver has never seen (default levels with tighter clocks or more diamonds
# needed, caves of random cells, caves from the editor's generator), the same ones every time from
# fixed seeds; solves each with the default settings, replays every route found at every clock
# phase, and prints a line a cave and a summary. Extra arguments go to quarrion-solve (for example
# --passes N or --threads 1). Run it niced on a shared machine.
set -e
build=${BUILD_DIR:-build}
exec nice -n 19 "$build/bin/quarrion-solve" "$build/bin/Levels/Quarrion.qcv" --unseen "$@"
