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

if [ -z "${DISPLAY:-}" ] || [ "${TALVORAN_E2E_INNER:-}" != 1 ]; then
  export TALVORAN_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

# A German keyboard, as the game's players have: umlauts are keys of their own.
setxkbmap de

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; [ -n "${TALVORAN_E2E_KEEP:-}" ] && cp "$work"/*.bmp "$TALVORAN_E2E_KEEP"/; rm -rf "$work"' EXIT
dir=$(dirname "$game")

SDL_AUDIODRIVER=dummy "$game" &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Talvoran    V3\.0\.0\.6$' | head -n 1)
[ -n "$wid" ] || { echo "no window with the caption"; exit 1; }
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "1024x768" ] || { echo "window is $geometry, not 1024x768"; exit 1; }
xdotool windowfocus --sync "$wid"

# The script's lines, typed into the real window: "at MS key NAME" at that time from the start,
# "key NAME" and "text STRING" one after the other with a pause for the game to take them.
declare -A xname=([enter]=Return [esc]=Escape [space]=space [back]=BackSpace [tab]=Tab [up]=Up [down]=Down
                  [left]=Left [right]=Right [pgup]=Prior [pgdn]=Next [f3]=F3 [f4]=F4 [f5]=F5 [.]=period)
start=$(date +%s%3N)
while IFS= read -r line; do
  line=${line%%#*}
  [ -n "${line// }" ] || continue
  if [[ $line =~ ^at\ ([0-9]+)\ key\ (.+)$ ]]; then
    now=$(( $(date +%s%3N) - start )); due=${BASH_REMATCH[1]}
    [ "$due" -gt "$now" ] && sleep "$(awk "BEGIN{print ($due-$now)/1000}")"
    k=${BASH_REMATCH[2]}; xdotool key --clearmodifiers "${xname[$k]:-$k}"; sleep 0.5
  elif [[ $line =~ ^key\ (.+)$ ]]; then
    k=${BASH_REMATCH[1]}; xdotool key --clearmodifiers "${xname[$k]:-$k}"; sleep 0.5
  elif [[ $line =~ ^text\ (.+)$ ]]; then
    xdotool type --delay 120 "${BASH_REMATCH[1]}"; sleep 0.5
  elif [[ $line =~ ^wait\ ([0-9]+)$ ]]; then
    sleep "$(awk "BEGIN{print ${BASH_REMATCH[1]}/1000}")"
  fi
done < "$script"
sleep 1.5

xwd -id "$wid" -silent | convert xwd:- "bmp3:$work/fenster.bmp"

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

"$headless" --dir "$dir" --script "$script" --shot "$work/kopflos.bmp" > /dev/null 2>&1 || true
"$vergleich" "$work/fenster.bmp" "$work/kopflos.bmp" $mask
exit $zu_viel
