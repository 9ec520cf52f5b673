#!/bin/sh
# Runs the default search over every level of the default set twice, once as the machine is and
# once with a busy loop on each of its cores, and shows that the answers (status, route, passes
# simulated) are the same while the times differ. The solver and the busy loops run at the same
# niceness (NICE, 0 unless set), else the loops would starve the search rather than share with it.
# Extra arguments go to quarrion-solve (for example --threads 1). Prints "same answers: yes" or "no".
set -e
build=${BUILD_DIR:-build}
nice=${NICE:-0}
cores=$(nproc)
out=$(mktemp -d)
busy=""
stop_busy() {
  for pid in $busy; do kill "$pid" 2>/dev/null || true; done
  busy=""
}
trap 'stop_busy; rm -rf "$out"' EXIT INT TERM

solve() {  # $1: the run's name, then the arguments for quarrion-solve
  name=$1
  shift
  echo "$name: load before $(cut -d' ' -f1-3 /proc/loadavg)" >"$out/$name.load"
  nice -n "$nice" "$build/bin/quarrion-solve" "$build/bin/Levels/Quarrion.qcv" --all --routes "$@" \
    >"$out/$name.txt" || true
  echo "$name: load after  $(cut -d' ' -f1-3 /proc/loadavg)" >>"$out/$name.load"
}

solve_args=$*
set --
solve quiet $solve_args
i=0
while [ "$i" -lt "$cores" ]; do
  nice -n "$nice" sh -c 'while :; do :; done' &
  busy="$busy $!"
  i=$((i + 1))
done
solve busy $solve_args
stop_busy

# a level's answer: its line without the time taken; the routes are compared whole, the table shows
# their length and checksum
answers() { grep -E '^[A-T][1-5] ' "$1" | sed -E 's/^([A-T][1-5] .{10}) +[0-9.]+ s /\1 /'; }
answers "$out/quiet.txt" >"$out/quiet.answers"
answers "$out/busy.txt" >"$out/busy.answers"

printf '%-5s %-10s %10s %6s %-11s %8s %8s\n' level answer simulated route "route cksum" "quiet s" "busy s"
grep -E '^[A-T][1-5] ' "$out/quiet.txt" | while read -r line; do
  name=${line%% *}
  busy_line=$(grep -E "^$name " "$out/busy.txt")
  route=$(printf '%s' "$line" | sed -n 's/.*, route //p')
  sum=-
  [ -z "$route" ] || sum=$(printf '%s' "$route" | cksum | cut -d' ' -f1)
  printf '%s\n' "$line" | awk -v busy="$busy_line" -v sum="$sum" '{
    split(busy, b, " +"); status = ($2 == "solved") ? "solved" : "not solved";
    t = ($2 == "solved") ? $3 : $4; bt = (b[2] == "solved") ? b[3] : b[4];
    sim = ($2 == "solved") ? $5 : $6; len = ($2 == "solved") ? $8 : "-";
    printf "%-5s %-10s %10s %6s %-11s %8s %8s\n", $1, status, sim, len, sum, t, bt }'
done
echo
grep -E '^solved ' "$out/quiet.txt" | sed 's/^/quiet: /'
cat "$out/quiet.load"
grep -E '^solved ' "$out/busy.txt" | sed 's/^/busy:  /'
cat "$out/busy.load"
if cmp -s "$out/quiet.answers" "$out/busy.answers" && [ -s "$out/quiet.answers" ]; then
  echo "same answers: yes"
else
  diff "$out/quiet.answers" "$out/busy.answers" | head -20
  echo "same answers: no"
  exit 1
fi
