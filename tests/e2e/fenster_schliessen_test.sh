#!/usr/bin/env bash
# The window's close button on a bare X server: the question whether to save is drawn in the
# window; "Ja" (clicked) lets the game go on after the information box (Enter), with the screen as
# it was; closing again and answering N ends the game at once.
set -euo pipefail
. "$(dirname "$0")/fenster_hilfen.sh" "$@"
game=$1 pruefung=$2 schliessen=$3 vergleich=$4 skript=$5

frage=(question "Talvoran beenden" "Soll der Spielstand gespeichert werden?")
auskunft=(information "Talvoran beenden"
          "Der Spielstand wird am Ende der Runde gespeichert. Danach wird Talvoran beendet.")

spiel_starten "$game"
tippen "$skript"
sleep 1.5
bildschirm "$arbeit/vorher.bmp"

"$schliessen" "$wid"
box_sehen "$arbeit/frage.bmp" "${frage[@]}" > "$arbeit/knoepfe.txt" || { echo "the close query is not shown"; exit 1; }
read -r _ x y < <(grep '^Ja ' "$arbeit/knoepfe.txt")
xdotool mousemove --window "$wid" "$x" "$y" click 1
box_sehen "$arbeit/auskunft.bmp" "${auskunft[@]}" > /dev/null || { echo "no information box after Ja"; exit 1; }
xdotool key --clearmodifiers Return
bild_abwarten "$arbeit/vorher.bmp" "$arbeit/nachher.bmp" || { echo "the screen under the boxes is not back"; exit 1; }
kill -0 "$pid" || { echo "the game ended after Ja"; exit 1; }

"$schliessen" "$wid"
box_sehen "$arbeit/frage2.bmp" "${frage[@]}" > /dev/null || { echo "the second close query is not shown"; exit 1; }
xdotool key --clearmodifiers n
ende_abwarten 3000
echo "ended $dauer ms after N with status $status"
[ "$status" = 0 ] || { echo "exit status $status, not 0"; exit 1; }
