#!/usr/bin/env bash
# Runs the libFuzzer targets (clang, with AddressSanitizer and UBSan) for the
# given number of seconds each, over their corpus in tests/fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 seconds, every target)
# Inputs that break a target are kept in build-fuzz/artifacts/<target>/; once
# the fault is mended, copy them into tests/fuzz/corpus/<target>/ so that the
# test suite replays them for good. New inputs found along the way collect in
# build-fuzz/corpus/<target>/; at the end of each run those that reach code
# the repository's corpus does not are merged into tests/fuzz/corpus/<target>/
# (the smallest set of the smallest inputs that adds the coverage), so they
# outlive the build folder and the suite replays them: commit them.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${GROSIWO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(header period container shopping_list notes dictionary group_file ini settings journal tips meter_files config_change addon_description csv_statement mt940 camt053)

if ! command -v clang++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGROSIWO_BUILD_UI=OFF -DGROSIWO_BUILD_TESTS=OFF -DGROSIWO_BUILD_BENCH=OFF -DGROSIWO_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Merges the inputs of this build's corpus that add coverage into the
# repository's corpus of the target.
keep_new_inputs() {
  local target=$1 kept="$root/tests/fuzz/corpus/$1"
  local before after
  before=$(find "$kept" -type f | wc -l)
  if ! "$build/fuzz-build/fuzz_$target" -merge=1 "$kept" "$build/corpus/$target" \
      >>"$build/$target.log" 2>&1; then
    echo "!! $target: merging the new inputs failed, see $build/$target.log"
    status=1
    return
  fi
  after=$(find "$kept" -type f | wc -l)
  echo "   $((after - before)) new inputs kept in tests/fuzz/corpus/$target"
}

status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  echo "== $target: $seconds s"
  # A target's dictionary (tests/fuzz/<target>.dict) holds the names and
  # bytes its reader treats specially, so mutations try them early.
  dict=()
  [ -f "$root/tests/fuzz/$target.dict" ] && dict=(-dict="$root/tests/fuzz/$target.dict")
  if ! "$build/fuzz-build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target/" "${dict[@]}" \
      "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" 2>"$build/$target.log"; then
    echo "!! $target broke: see $build/$target.log and $build/artifacts/$target/"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb|cov:" "$build/$target.log" | tail -3
  keep_new_inputs "$target"
done
exit $status
