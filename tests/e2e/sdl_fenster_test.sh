#!/usr/bin/env bash
# The real window under a virtual X server: its caption and size, the intro ended by a key typed
# with xdotool, and the window's pixels equal to the headless surface after the same script.
# Also bounds the CPU time the game uses while it waits for a key, and its peak memory.
set -euo pipefail
game=$1 headless=$2 vergleich=$3 script=$4 mask=${5:-}

# Waiting for a key blocks in SDL's event wait: a busy wait takes a whole core, a quiet one next
# to nothing even on a machine other builds share.
max_cpu_percent=5
# The whole game, a tune playing included.
max_memory_mb=100

. "$(dirname "$0")/fenster_hilfen.sh" "$@"
dir=$(dirname "$game")

spiel_starten "$game"
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "1024x768" ] || { echo "window is $geometry, not 1024x768"; exit 1; }
tippen "$script"
sleep 1.5
bildschirm "$arbeit/fenster.bmp"

# What the game costs while it waits for a key, and the most memory it has held.
hz=$(getconf CLK_TCK)
t0=$(awk '{print $14+$15}' "/proc/$pid/stat"); sleep 5; t1=$(awk '{print $14+$15}' "/proc/$pid/stat")
cpu=$(awk "BEGIN{printf \"%.2f\", 100*($t1-$t0)/$hz/5}")
peak_kb=$(sed -n 's/VmHWM:\s*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
zu_viel=0
echo "cpu while waiting: $cpu % of one core (at most $max_cpu_percent %)"
awk "BEGIN{exit !($cpu < $max_cpu_percent)}" || { echo "the game works while it waits for a key"; zu_viel=1; }
echo "peak resident memory: $peak_kb kB (at most $max_memory_mb MB)"
[ "$peak_kb" -le $((max_memory_mb * 1024)) ] || { echo "the game holds too much memory"; zu_viel=1; }

"$headless" --dir "$dir" --script "$script" --shot "$arbeit/kopflos.bmp" > /dev/null 2>&1 || true
"$vergleich" "$arbeit/fenster.bmp" "$arbeit/kopflos.bmp" $mask
exit $zu_viel
