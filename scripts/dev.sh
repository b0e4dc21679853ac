#!/usr/bin/env bash
# Set-up, build, run and test on a Debian 12 machine.
#   scripts/dev.sh run   [args...]  install what is missing, build the two programs, start grosiwo
#   scripts/dev.sh test             install what is missing, build, run every test
#   scripts/dev.sh sanitize         the same tests built with AddressSanitizer and UBSan
#                                   in build-sanitize/ (GROSIWO_SANITIZE_BUILD_DIR)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${GROSIWO_BUILD_DIR:-$root/build}"

packages=(cmake g++ make qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core poppler-utils desktop-file-utils appstream libqt6svg6 groff-base libxdamage-dev libxtst-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure() {
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# With target names, builds only those (the run command needs the two
# programs, not every test and benchmark); without, builds everything.
build_targets() {
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$build" -j"$(nproc)" "${targets[@]}"
}

case "${1:-}" in
  run)
    shift
    install_missing
    configure
    build_targets grosiwo verozize
    exec "$build/grosiwo" "$@"
    ;;
  test)
    install_missing
    configure
    build_targets
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  sanitize)
    install_missing
    build="${GROSIWO_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
    # The test programs run while they are built (test discovery), so the
    # options hold for the build too. Any leak fails a test, the Qt tests'
    # included.
    export ASAN_OPTIONS=detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DGROSIWO_SANITIZE=ON -DGROSIWO_BUILD_BENCH=OFF
    build_targets
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 run [database.gwb] | test | sanitize" >&2
    exit 2
    ;;
esac
