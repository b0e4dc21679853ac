#!/usr/bin/env bash
# The README's test command on a fresh clone of a commit, timed: wall-clock
# and CPU seconds (user + system, all child processes), the build and the
# test run apart. Two runs started at the same moment share the machine
# alike, so comparing commits side by side holds even on a busy machine.
#   bench/fresh_clone_test.sh <commit> <folder>
set -euo pipefail

commit=$1
folder=$2
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rm -rf "$folder"
git clone -q "$repo" "$folder"
git -C "$folder" checkout -q "$commit"

# The compiler cache would make the second build of a source free.
export CCACHE_DISABLE=1
log="$folder.log"
{
  echo "commit $(git -C "$folder" rev-parse --short HEAD)"
  /usr/bin/time -f "whole: %e s wall, %U s user, %S s system" \
    bash "$folder/scripts/dev.sh" test >"$folder.out" 2>&1 || echo "dev.sh test failed"
} 2>&1 | tee "$log"
grep -E "tests passed|Total Test time" "$folder.out" | tee -a "$log"
