#!/usr/bin/env bash
# Builds the Debian package in a configured build folder (default build/,
# configured when missing) and checks it with lintian: no error, no warning.
#   scripts/package.sh [build-folder]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$root/build}"

packages=(dpkg-dev file lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/grosiwo_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/grosiwo_*.deb)
# Root runs lintian with a warning of its own; the package is what counts.
lintian --fail-on error,warning --allow-root "$deb"
echo "Package: $deb"
