#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test twice: a debug build with assertions,
# and a build under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (any finding
# fails; the leaks kept on purpose are listed in tests/lsan.supp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}
run "$root/build/debug" -DCMAKE_BUILD_TYPE=Debug
run "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
