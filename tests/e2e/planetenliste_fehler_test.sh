#!/usr/bin/env bash
# A program folder without the planet list: after the new game's questions the error is drawn in
# the window, written to standard error, and the program ends with a failed status once it is
# answered.
set -euo pipefail
. "$(dirname "$0")/fenster_hilfen.sh" "$@"
game=$1 pruefung=$2 skript=$3

ordner="$arbeit/programm"
mkdir "$ordner"
cp "$game" "$ordner/"
cp -r "$(dirname "$game")/Bilder" "$(dirname "$game")/Musik" "$ordner/"
ordner=$(realpath "$ordner")

spiel_starten "$ordner/$(basename "$game")"
tippen "$skript"
grund="Die Datei $ordner/Planetenliste.bin fehlt oder lässt sich nicht lesen."
box_sehen "$arbeit/fehler.bmp" error Talvoran "$grund"$'\n\nDas Programm wird beendet.' > /dev/null ||
  { echo "the planet list's error is not shown"; exit 1; }
kill -0 "$pid" || { echo "the game ended before the box was answered"; exit 1; }
xdotool key --clearmodifiers Return
ende_abwarten 3000
echo "ended $dauer ms after Enter with status $status"
[ "$status" != 0 ] || { echo "exit status 0 after a fatal error"; exit 1; }
grep -qF "$grund" "$arbeit/fehler.txt" || { echo "standard error lacks the reason:"; cat "$arbeit/fehler.txt"; exit 1; }
