#!/usr/bin/env bash
# Start-up to painted data, measured as whole processes on a private Xvfb
# display: grosiwo with a full database (100 periods, the last one 7 × 3999
# rows), with a 400-row database and with none, against the smallest Qt main
# window with a menu bar, interleaved run by run. Prints the medians and the
# ratios to the smallest window; with the full database it also visits every
# tab (Ctrl+F2 ... Ctrl+F12) and times each switch.
#
#   bench/open_to_paint.sh [BUILD_DIR] [RUNS]
#
# Environment: OPEN_TO_PAINT_DISPLAY (default :97), OPEN_TO_PAINT_QUIET (the
# quiet time in ms that ends a paint, default 400), OPEN_TO_PAINT_BASELINE (the
# grosiwo executable of another build, e.g. before a change: it runs with the
# full database and without one in the same rounds, as base-full-db and
# base-no-db).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
display=${OPEN_TO_PAINT_DISPLAY:-:97}
quiet=${OPEN_TO_PAINT_QUIET:-400}

cmake --build "$build" -j2 --target grosiwo open_to_paint smallest_main_window make_bench_database

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

# A portable copy of grosiwo in a folder of its own, so its settings file
# (which asks nothing at start-up) and recent list stay out of the build tree.
portable_copy() {
  mkdir -p "$2"
  cp "$1" "$2/grosiwo"
  touch "$2/grosiwo.portable"
  printf '[OPTIONS]\r\nPokazujPoradeDnia=0\r\npytajOostatniaBaze=0\r\npytajPrzedZamknieciem=0\r\n[VERSION]\r\nmain=%s\r\n' \
    "$("$1" --version | grep -o '[0-9][0-9.]*' | head -1)" >"$2/grosiwo.ini"
}
# One folder for each database, as a household keeps one: the recent list in
# the settings then stays as it is from one start to the next, as it does for
# the baseline.
portable_copy "$build/grosiwo" "$work/program"
portable_copy "$build/grosiwo" "$work/program-400"
baseline=()
if [ -n "${OPEN_TO_PAINT_BASELINE:-}" ]; then
  portable_copy "$OPEN_TO_PAINT_BASELINE" "$work/baseline"
fi

full=$("$build/bench/make_bench_database" "$work/data" pelna 3999)
small=$("$build/bench/make_bench_database" "$work/data" mala 400)
if [ -n "${OPEN_TO_PAINT_BASELINE:-}" ]; then
  # A database of its own: both programs may not hold one at once.
  base_full=$("$build/bench/make_bench_database" "$work/data" bazowa 3999)
  baseline=("base-full-db=$work/baseline/grosiwo $base_full" "base-no-db=$work/baseline/grosiwo")
fi

tabs=ctrl+F2,ctrl+F3,ctrl+F4,ctrl+F5,ctrl+F6,ctrl+F7,ctrl+F8,ctrl+F11,ctrl+F12,ctrl+F9,ctrl+F10

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
DISPLAY=$display "$build/bench/open_to_paint" --runs "$runs" --quiet "$quiet" \
  --keys "full-db=$tabs" --keys "base-full-db=$tabs" \
  "qt-main-window=$build/bench/smallest_main_window" \
  "full-db=$work/program/grosiwo $full" \
  "400-rows-db=$work/program-400/grosiwo $small" \
  "no-db=$work/program/grosiwo" \
  "${baseline[@]}"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
