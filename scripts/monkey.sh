#!/usr/bin/env bash
# Shakes the address+undefined sanitizer build with random keys, menus, editor clicks and dialog
# answers under a virtual X display, one game process a minute, each with its own seed, and fails
# when a run crashes, hangs or the sanitizers report anything. A run's seed replays it alone:
# scripts/monkey.sh 1 SEED.
# Usage: scripts/monkey.sh [MINUTES] [SEED]    (defaults: 10 minutes, a seed from the clock)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
minutes=${1:-10}
seed=${2:-$(( $(date +%s) % 1000000 ))}
build=${QUARRION_MONKEY_BUILD:-$root/build-asan}
logs=$build/monkey-logs
runSeconds=60
graceSeconds=90  # start-up and the quit under the sanitizers, on a busy machine

# the same configuration as the test command's sanitizer build, so the two share one build
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARRION_SANITIZE=ON \
  -DQUARRION_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j2 --target quarrion quarrion_default_caves quarrion_default_media > /dev/null
[ -f "$build/bin/Levels/Quarrion.qcv" ] || { echo "monkey: no bundled caves in $build/bin" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2> /dev/null || true; wait "$xvfb" 2> /dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# a display number nobody holds
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || { echo "monkey: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# a program folder of its own with copies of the data and the caves, so nothing real is written
mkdir -p "$work/game" "$work/runtime" "$logs"
chmod 700 "$work/runtime"
ln -s "$build/bin/quarrion" "$work/game/quarrion"
cp -r "$build/bin/data" "$work/game/data"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/runtime"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The script of one run: seeded, so a seed always plays the same steps.
make_script() {
  python3 - "$1" "$runSeconds" "$work/caves" <<'PY'
import random, sys
rng = random.Random(int(sys.argv[1]))
seconds, caves = int(sys.argv[2]), sys.argv[3]
keys = ["Left", "Right", "Up", "Down", "Space", "Esc", "Q", "N", "D", "Shift+D", "P", "H", "L", "T", "M", "S",
        "Return", "Alt+Return", "-", "=", "[", "]", ".", ",", "<", ">", "Ctrl+Z", "Ctrl+Y",
        "Backspace", "F1", "F2", "F5", "F9", "B", "F"] + [str(d) for d in range(10)]
arrows = ["Left", "Right", "Up", "Down"]
menus = ["GameMenu_Start", "GameMenu_Stop", "GameMenu_LoadGame", "PlayDemo1", "RecordDemo1",
         "GameMenu_CavesEditor", "GameMenu_New", "GameMenu_LoadCaves", "GameMenu_SaveCaves",
         "GameMenu_SaveCavesAs", "GameMenu_Hint", "EditMenu_Undo", "EditMenu_Redo", "EditMenu_CheckSolvable",
         "OptionsMenu_Speed", "Zoom_Small", "Zoom_Medium", "Zoom_Large", "FullScreen", "OptionsMenu_Mute",
         "OptionsMenu_Language_English", "OptionsMenu_Language_Deutsch", "OptionsMenu_Language_Polski",
         "CustomWindow", "OptionsMenu_ResponsiveTaps", "HelpMenu", "PopUpMenu_Flies_FacingLeft",
         "PopUpMenu_StoneDiamond_Falling", "PopUp_Vertical", "EditMenu_CaveNames", "GameMenu_QuickSave",
         "GameMenu_QuickLoad", "GameMenu_CaveBrowser", "GameMenu_HallOfFame", "OptionsMenu_Controls",
         "OptionsMenu_Volumes", "OptionsMenu_HighContrast", "OptionsMenu_ReducedFlashing", "OptionsMenu_Ghost",
         "OptionsMenu_ClassicScreens", "OptionsMenu_AskBeforeEnding", "OptionsMenu_LabelledStrip"]
answers = ["yes", "no", "cancel", "ok", f"{caves}/Quarrion.qcv", f"{caves}/missing.qcv", f"{caves}/saved.qcv"]
with_words = ["", "", "", " ctrl", " shift", " alt", " right", " middle"]

def point():
    # mostly the cave, sometimes the palette and generator row below it
    return rng.randrange(0, 800), rng.randrange(0, 440) if rng.random() < 0.8 else rng.randrange(440, 480)

steps, elapsed = ["wait 2000", "key Space"], 2000
while elapsed < seconds * 1000:
    roll = rng.random()
    if roll < 0.40:
        steps.append(f"key {rng.choice(keys)}")
    elif roll < 0.52:
        arrow, held = rng.choice(arrows), rng.randrange(100, 1500)
        steps += [f"hold {arrow}", f"wait {held}", f"release {arrow}"]
        elapsed += held
    elif roll < 0.62:
        steps.append(f"menu {rng.choice(menus)}")
    elif roll < 0.72:
        x, y = point()
        steps.append(f"click {x} {y}{rng.choice(with_words)}")
    elif roll < 0.78:
        (x, y), (x2, y2) = point(), point()
        steps.append(f"drag {x} {y} {x2} {y2}{rng.choice(with_words)}")
    elif roll < 0.82:
        x, y = point()
        steps.append(f"point {x} {y}")
    elif roll < 0.92:
        steps.append(f"answer {rng.choice(answers)}")
    elif roll < 0.97:
        steps.append("close")
    elif roll < 0.998:
        steps.append(rng.choice(["maximize", f"resize {rng.randrange(300, 1100)} {rng.randrange(200, 800)}"]))
    else:
        # the window's own close, which ends the run early outside the editor
        steps.append(rng.choice(["menu GameMenu_CavesEditor", "menu GameMenu_Exit"]))
    pause = rng.choice([0, 0, 30, 80, 150, 300, 600, 1200])
    if pause:
        steps.append(f"wait {pause}")
        elapsed += pause
steps.append("quit")
print("; ".join(steps))
PY
}

# Runs one seed; prints nothing and returns 0 when clean, else keeps its log and says why.
run_one() {
  local runSeed=$1 log="$work/run.log" status=0
  # every run starts from the same files, so its seed alone replays it
  rm -rf "$work/caves" "$work/game/Levels" "$work/game/Quarrion.ini" "$work/home"
  mkdir -p "$work/home/config" "$work/home/data" "$work/home/cache"
  cp -r "$build/bin/Levels" "$work/caves"
  cp -r "$build/bin/Levels" "$work/game/Levels"
  local script
  script=$(make_script "$runSeed")
  QUARRION_SCRIPT="$script" "$work/game/quarrion" "$work/caves/Quarrion.qcv" > "$log" 2>&1 &
  local game=$! deadline=$((SECONDS + runSeconds + graceSeconds)) hung=0
  while kill -0 "$game" 2> /dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 1; done
  if kill -0 "$game" 2> /dev/null; then
    hung=1
    # where it stands, for the report; then it goes
    if command -v gdb > /dev/null; then
      gdb -p "$game" -batch -ex "thread apply all bt" >> "$log" 2>&1 || true
    fi
    kill -9 "$game" 2> /dev/null || true
  fi
  wait "$game" || status=$?
  local why=""
  if [ "$hung" -eq 1 ]; then
    why="hung (killed after $((runSeconds + graceSeconds)) s)"
  elif grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer" "$log"; then
    why="sanitizer report"
  elif grep -q "quarrion script: quit:" "$log"; then
    why="a dialog would not close at quit"
  elif [ "$status" -ne 0 ]; then
    why="exit status $status"
  fi
  [ -z "$why" ] && return 0
  cp "$log" "$logs/seed-$runSeed.log"
  printf '%s\n' "$script" > "$logs/seed-$runSeed.script"
  echo "monkey: seed $runSeed: $why; log $logs/seed-$runSeed.log" >&2
  return 1
}

echo "monkey: seed $seed, $minutes minute(s), display :$display, build $build"
failed=()
for ((i = 0; i < minutes; i++)); do
  runSeed=$((seed + i))
  if run_one "$runSeed"; then echo "monkey: seed $runSeed clean"; else failed+=("$runSeed"); fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "monkey: ${#failed[@]} of $minutes run(s) failed, seeds: ${failed[*]} (logs in $logs)"
  exit 1
fi
echo "monkey: all $minutes run(s) clean, seeds $seed..$((seed + minutes - 1))"
