#!/usr/bin/env bash
# Takes the manual's pictures (docs/manual/img/*.png) from the real programs:
# a portable copy in a scratch folder opens the household written by
# manual_sample_household, on a virtual X display with a window manager,
# and xdotool walks through the tabs and dialogs.
#   scripts/manual_screenshots.sh [build folder]
# MANUAL_DISPLAY picks the X display (default :99); needs Xvfb, openbox,
# xdotool and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/docs/manual/img"
display="${MANUAL_DISPLAY:-:99}"

cmake --build "$build" -j2 --target grosiwo verozize manual_sample_household >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A portable copy: the executables, the tips and the marker.
prog="$work/grosiwo"
mkdir -p "$prog" "$work/dokumenty"
cp "$build/grosiwo" "$build/libgrosiwo_http.so" "$build/libgrosiwo_print.so" "$build/verozize" "$build/porady.dat" "$build/grosiwo.portable" "$prog/"
"$build/docs/manual/manual_sample_household" "$work/dokumenty" "$(date +%Y)" "$((10#$(date +%m)))" >/dev/null
mv "$work/dokumenty/dane.edt" "$work/dokumenty/rodzaje.edt" "$prog/"

Xvfb "$display" -screen 0 1100x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb

mkdir -p "$out"
step() { sleep "${1:-1.2}"; }
key() { xdotool key --clearmodifiers "$@"; step 0.6; }

# The window that has the focus, with its frame, as a small PNG.
shot() {
  local name=$1 window
  step
  window=$(xdotool getactivewindow)
  import -frame -window "$window" "$work/shot.png"
  convert "$work/shot.png" -strip -colors 128 "PNG8:$out/$name.png"
  echo "  $name.png"
}

start() {
  # Polish number formats, whatever the machine's own locale.
  (cd "$work" && LC_NUMERIC=pl_PL.UTF-8 "$prog/$1" "${@:2}" >/dev/null 2>&1) &
  pids+=($!)
  step 2.5
}

stop_last() {
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
  step 0.5
}

echo "First start, no database:"
start grosiwo
shot porada-dnia
key Escape                  # the tip
key Escape                  # "Czy stworzyć nową bazę danych?" - no
shot okno-powitalne
stop_last

printf '[OPTIONS]\r\nPokazujPoradeDnia=0\r\n' >"$prog/grosiwo.ini"
echo "The household:"
start grosiwo "$work/dokumenty/dom.gwb"
shot notatka-przypomnienie
key Escape
shot przypomnienie-wydatek
key Escape
shot glowne-menu
for tab in "ctrl+F2 bilans" "ctrl+F3 stan-budzetu" "ctrl+F4 rozchod" "ctrl+F5 przychod" \
           "ctrl+F6 dlugi" "ctrl+F7 planowanie" "ctrl+F8 ror1" "ctrl+F9 prognoza" \
           "ctrl+F10 wykresy"; do
  set -- $tab
  key "$1"
  shot "$2"
done
key alt+r                   # "Rysuj" on the charts tab
shot wykres
key Escape
key ctrl+F4
key Insert
shot dopisz-rozchod
key Escape
key alt+p c                 # "Opcje bazy"
shot opcje-bazy
key Escape
key alt+p d                 # "Drukuj"
shot drukowanie
key Escape
key alt+n
key Up                      # "Eksportuj dane jako MS Excel (*.csv)", the last entry
key Return
shot eksport-csv
key Escape
key shift+ctrl+F2
shot lista-zakupow
key Escape
key shift+ctrl+F3
shot notatnik
key Escape
key shift+ctrl+F5
shot slownik
key Escape
key ctrl+F1
stop_last

echo "The meter register:"
start verozize
shot verozize
# The register's buttons have no shortcuts: they are clicked where the
# pictures show them. "Analiza, wykresy", then electricity, consumption.
click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1; step 0.6; }
click 610 193
step
click 427 50
key Down Return
click 30 138
click 240 250
shot verozize-analiza
stop_last
echo "Pictures written to $out"
