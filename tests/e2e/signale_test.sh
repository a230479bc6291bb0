#!/usr/bin/env bash
# SIGINT and SIGTERM end the game within a moment with the shell's status for a signal (128 + its
# number): while it waits for a key, while a box is up, and during a fixed pause of 2 s (which
# would otherwise end the program with status 0).
set -euo pipefail
. "$(dirname "$0")/fenster_hilfen.sh" "$@"
game=$1 pruefung=$2 schliessen=$3 startfrage=$4 beenden=$5

erwarten() {  # signal name, status expected, what
  kill "-$1" "$pid"
  ende_abwarten 5000
  echo "$3: $1 ended the game after $dauer ms with status $status"
  [ "$status" = "$2" ] || { echo "$3: exit status $status, not $2"; exit 1; }
}

spiel_starten "$game"
tippen "$startfrage"
sleep 1
erwarten INT 130 "waiting for a key"

spiel_starten "$game"
tippen "$startfrage"
"$schliessen" "$wid"
box_sehen "$arbeit/frage.bmp" question "Talvoran beenden" "Soll der Spielstand gespeichert werden?" > /dev/null ||
  { echo "the close query is not shown"; exit 1; }
erwarten TERM 143 "the close query up"

spiel_starten "$game"
tippen "$beenden"
erwarten TERM 143 "during the pause after Auf Wiedersehen!"
