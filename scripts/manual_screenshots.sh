#!/usr/bin/env bash
# Takes the manual's pictures (docs/manual/img/*.png) from the real programs:
# a portable copy in a scratch folder opens the household written by
# manual_sample_household, on a virtual X display with a window manager,
# and xdotool walks through the tabs and dialogs.
#   scripts/manual_screenshots.sh [build folder]
# Then the main views in the light and the desktop's dark mode and at 150 %
# scaling, on a larger second display, each view's three looks side by side
# (wyglad-*.png); MANUAL_PARTS=look takes only these. MANUAL_DISPLAY picks
# the X display (default :99), MANUAL_LOOK_DISPLAY the second (default the
# next number); needs Xvfb, openbox, xdotool, ImageMagick and pdftoppm
# (poppler-utils). The printed page is the same PDF in each look.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/docs/manual/img"
display="${MANUAL_DISPLAY:-:99}"
parts="${MANUAL_PARTS:-all}"

if [ "$parts" = look ]; then
  cmake --build "$build" -j2 --target grosiwo grosiwo_print manual_sample_household >/dev/null
else
  cmake --build "$build" -j2 --target grosiwo verozize manual_sample_household >/dev/null
fi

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
cp "$build/grosiwo" "$build/porady.dat" "$build/grosiwo.portable" "$build/libgrosiwo_print.so" "$prog/"
[ "$parts" = look ] || cp "$build/libgrosiwo_http.so" "$build/verozize" "$prog/"
"$build/docs/manual/manual_sample_household" "$work/dokumenty" "$(date +%Y)" "$((10#$(date +%m)))" >/dev/null
mv "$work/dokumenty/dane.edt" "$work/dokumenty/rodzaje.edt" "$prog/"

# A virtual screen with a window manager: display, size.
screen() {
  Xvfb "$1" -screen 0 "$2"x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  DISPLAY="$1" openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  export DISPLAY="$1"
}
[ "$parts" = look ] || screen "$display" 1100x800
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
  convert "$work/shot.png" -strip -colors 128 "PNG8:${shot_dir:-$out}/$name.png"
  echo "  $name.png"
}

start() {
  # Polish number formats, whatever the machine's own locale.
  # exec: the pid kept is the program's, so stopping it ends the program.
  (cd "$work" && LC_NUMERIC=pl_PL.UTF-8 exec "$prog/$1" "${@:2}" >/dev/null 2>&1) &
  pids+=($!)
  step 2.5
}

stop_last() {
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
  step 0.5
}

if [ "$parts" != look ]; then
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
# A statement of the month for the import's preview: "Narzędzia", its
# eighth item, on the ROR 1 tab.
printf '%s\r\n' 'Data operacji;Kwota;Nadawca / odbiorca;Tytuł' \
  "02-$(date +%m-%Y);-186,40;;Zakupy w markecie" "05-$(date +%m-%Y);-212,75;;Prąd" \
  "10-$(date +%m-%Y);5 400,00;PRACODAWCA SP. Z O.O.;Wynagrodzenie" \
  "11-$(date +%m-%Y);-1 450,00;;Przelew czynszu" "14-$(date +%m-%Y);-120,00;Jan Kowalski;Zwrot za bilety" \
  "28-$(date +%m-%Y);-9,00;;Opłata za kartę" >"$work/dokumenty/wyciag.csv"
key ctrl+F8
key alt+n
for _ in 1 2 3 4 5 6 7; do key Down; done
key Return
xdotool type --delay 20 "$work/dokumenty/wyciag.csv"
key Return
shot import-wyciagu
key Escape
key alt+n Up Return         # "Porównanie okresów", the last entry of "Narzędzia"
step 2
shot porownanie-okresow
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
fi

# The main views in one look: the name's prefix, the scale factor, then the
# environment.
views=(glowne-menu rozchod bilans stan-budzetu wykres wykres-miesieczny wykres-bilansu wydruk)
look_pass() {
  local prefix=$1 scale=$2
  shift 2
  # A click where a control lies in the active window at 100 %, scaled.
  click() {
    xdotool mousemove --window "$(xdotool getactivewindow)" \
      "$(awk "BEGIN { print int($1 * $scale) }")" "$(awk "BEGIN { print int($2 * $scale) }")" click 1
    step 0.6
  }
  echo "The household, $prefix:"
  (cd "$work" && exec env "$@" LC_NUMERIC=pl_PL.UTF-8 "$prog/grosiwo" "$work/dokumenty/dom.gwb" \
     >/dev/null 2>&1) &
  pids+=($!)
  step 3
  key Escape
  key Escape
  shot "$prefix-glowne-menu"
  key ctrl+F4
  shot "$prefix-rozchod"
  key ctrl+F2
  shot "$prefix-bilans"
  key ctrl+F3
  shot "$prefix-stan-budzetu"
  key ctrl+F10
  key alt+r
  shot "$prefix-wykres"
  key Escape
  click 280 236               # the month list: this month again, the month chart
  key Return
  key alt+r
  shot "$prefix-wykres-miesieczny"
  key Escape
  click 275 292               # the balance chart's first date: from 1 January
  key Home
  xdotool type --delay 30 "0101$(date +%Y)"
  key alt+r
  shot "$prefix-wykres-bilansu"
  key Escape
  # "Rozchód" and "Bilans" printed through "Zapisz jako PDF"; the picture is
  # the top of the second page, as the PDF viewer shows it at 100 %.
  key alt+p d
  click 30 80
  click 30 263
  click 395 554
  xdotool type --delay 20 "$work/$prefix-wydruk.pdf"
  key Return
  step
  key alt+n                   # "Czy otworzyć go teraz?" - no
  key Escape
  pdftoppm -r 96 -f 2 -l 2 -singlefile -png "$work/$prefix-wydruk.pdf" "$work/$prefix-wydruk-strona"
  convert "$work/$prefix-wydruk-strona.png" -crop 800x260+0+0 +repage -bordercolor grey70 \
    -border 1 "$work/$prefix-wydruk.png"
  stop_last
}
second="${MANUAL_LOOK_DISPLAY:-:$(( ${display#:} + 1 ))}"
screen "$second" 1650x1200
shot_dir="$work"  # only the pictures side by side go into the manual
printf '[OPTIONS]\r\nPokazujPoradeDnia=0\r\n' >"$prog/grosiwo.ini"
look_pass jasny 1 GTK_THEME=Adwaita
look_pass ciemny 1 GTK_THEME=Adwaita:dark
look_pass 150 1.5 GTK_THEME=Adwaita QT_SCALE_FACTOR=1.5
for view in "${views[@]}"; do
  convert "$work/jasny-$view.png" "$work/ciemny-$view.png" "$work/150-$view.png" \
    -background white -gravity north +append -strip -colors 192 \
    "PNG8:$out/wyglad-$view.png"
  echo "  wyglad-$view.png"
done
echo "Pictures written to $out"
