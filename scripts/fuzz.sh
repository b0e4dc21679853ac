#!/usr/bin/env bash
# Runs the libFuzzer targets (clang, with AddressSanitizer and UBSan) for the
# given number of seconds each, over their corpus in tests/fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 seconds, every target)
# Inputs that break a target are kept in build-fuzz/artifacts/<target>/; once
# the fault is mended, copy them into tests/fuzz/corpus/<target>/ so that the
# test suite replays them for good. New inputs found along the way collect in
# build-fuzz/corpus/<target>/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${GROSIWO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(header period shopping_list notes dictionary group_file ini settings journal tips meter_files config_change addon_description csv_statement mt940 camt053)

if ! command -v clang++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGROSIWO_BUILD_UI=OFF -DGROSIWO_BUILD_TESTS=OFF -DGROSIWO_BUILD_BENCH=OFF -DGROSIWO_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  echo "== $target: $seconds s"
  if ! "$build/fuzz-build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target/" \
      "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" 2>"$build/$target.log"; then
    echo "!! $target broke: see $build/$target.log and $build/artifacts/$target/"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb|cov:" "$build/$target.log" | tail -3
done
exit $status
