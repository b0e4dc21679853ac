#!/usr/bin/env bash
# Set-up, build, run and test on a Debian 12 machine.
#   scripts/dev.sh run   [args...]  install what is missing, build the two programs, start grosiwo
#   scripts/dev.sh test             install what is missing, build, run every test
#   scripts/dev.sh sanitize         the same tests built with AddressSanitizer and UBSan
#                                   in build-sanitize/ (GROSIWO_SANITIZE_BUILD_DIR)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${GROSIWO_BUILD_DIR:-$root/build}"

packages=(cmake g++ make ninja-build qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core poppler-utils desktop-file-utils appstream libqt6svg6 groff-base libxdamage-dev libxtst-dev libsodium-dev)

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

# Ninja for a new build folder (a folder made with another generator keeps
# it); the compiler cache is taken up by CMakeLists.txt when installed.
generator_for() {
  [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null && echo "-GNinja"
  return 0
}

configure() {
  cmake -S "$root" -B "$build" $(generator_for "$build") -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# The run command builds the two programs; the tests and benchmarks are the
# target "checks", outside "all".
build_targets() {
  cmake --build "$build" -j"$(nproc)" --target "$@"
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
    build_targets all checks
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  sanitize)
    install_missing
    build="${GROSIWO_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
    # Any leak fails a test, the Qt tests' included; the test programs are
    # listed (test discovery) under the same options when ctest runs.
    export ASAN_OPTIONS=detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    configure -DGROSIWO_SANITIZE=ON -DGROSIWO_BUILD_BENCH=OFF
    build_targets all checks
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 run [database.gwb] | test | sanitize" >&2
    exit 2
    ;;
esac
