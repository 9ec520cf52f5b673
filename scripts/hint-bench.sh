#!/bin/sh
# The hint's figures: from states every tenth of the way along the stored routes of the default
# set, the hint joining the route (on it, and a step off it), and with --with-search the game's
# search alone from the same states. Usage: scripts/hint-bench.sh [LEVELS] [--with-search]
# LEVELS is a comma list such as M1,L1,E1,G2 (default: the large caves whose hints the search
# alone answers slowest); "all" for every level. BUILD_DIR picks the build folder. Runs niced.
build=${BUILD_DIR:-build}
levels=${1:-M1,M2,L1,L2,E1,E2,G2,P1}
[ $# -gt 0 ] && shift
if [ "$levels" = all ]; then set -- "$@"; else set -- --levels "$levels" "$@"; fi
exec nice -n 19 "$build/bin/quarrion-solve" "$build/bin/Levels/Quarrion.qcv" --hint-bench tests/data/solutions.txt "$@"
