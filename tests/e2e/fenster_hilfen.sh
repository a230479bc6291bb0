# Shared by the end-to-end checks of the real window (sourced): a virtual X server without a window
# manager, the game started and found, a script's keys typed into it, screenshots, and the wait for
# the game's end.

# Sourced with the script's arguments: the script runs again under a virtual X server of its own,
# with a German keyboard.
if [ -z "${DISPLAY:-}" ] || [ "${TALVORAN_E2E_INNER:-}" != 1 ]; then
  export TALVORAN_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
setxkbmap de

arbeit=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "${TALVORAN_E2E_KEEP:-}" ] && cp "$arbeit"/*.bmp "$TALVORAN_E2E_KEEP"/; rm -rf "$arbeit"' EXIT

# Starts the game (its standard error into $arbeit/fehler.txt) and waits for its window: sets pid,
# wid and start (ms).
spiel_starten() {
  SDL_AUDIODRIVER=dummy "$1" 2> "$arbeit/fehler.txt" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^Talvoran    V3\.0\.0\.6$' | head -n 1)
  [ -n "$wid" ] || { echo "no window with the caption"; exit 1; }
  xdotool windowfocus --sync "$wid"
  start=$(date +%s%3N)
}

# Types a script's lines into the window: "at MS key NAME" at that time from the start, "key NAME"
# and "text STRING" one after the other with a pause for the game to take them.
declare -A xname=([enter]=Return [esc]=Escape [space]=space [back]=BackSpace [tab]=Tab [up]=Up [down]=Down
                  [left]=Left [right]=Right [pgup]=Prior [pgdn]=Next [f3]=F3 [f4]=F4 [f5]=F5 [.]=period)
tippen() {
  local line now due k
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
  done < "$1"
}

# The window's pixels as a 24-bit BMP.
bildschirm() {
  xwd -id "$wid" -silent | convert xwd:- "bmp3:$1"
}

# Takes screenshots into $1 until the box given by the other arguments (kind, title, text) is seen
# in one, for at most 10 s, so that a busy machine has its time; prints the box's buttons as
# "$pruefung" does. Fails when the box never shows.
box_sehen() {
  local bild=$1 i
  shift
  for i in $(seq 50); do
    bildschirm "$bild"
    if "$pruefung" "$bild" "$@" > "$bild.txt" 2> /dev/null; then cat "$bild.txt"; return 0; fi
    sleep 0.2
  done
  "$pruefung" "$bild" "$@"
}

# Takes screenshots into $2 until one equals the picture $1 (with "$vergleich"), for at most 10 s.
bild_abwarten() {
  local i
  for i in $(seq 50); do
    bildschirm "$2"
    if "$vergleich" "$1" "$2" > /dev/null 2>&1; then return 0; fi
    sleep 0.2
  done
  "$vergleich" "$1" "$2"
}

# Waits at most $1 ms for the game to end; sets status (its exit status) and dauer (ms waited).
ende_abwarten() {
  local von=$(date +%s%3N)
  # Gone, or ended and not yet collected.
  while kill -0 "$pid" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
    dauer=$(( $(date +%s%3N) - von ))
    if [ "$dauer" -gt "$1" ]; then echo "the game still runs after $1 ms"; exit 1; fi
    sleep 0.02
  done
  dauer=$(( $(date +%s%3N) - von ))
  status=0
  wait "$pid" || status=$?
  pid=
}
