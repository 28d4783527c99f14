#!/usr/bin/env bash
# Builds every test in Debug with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own folder (build-asan) and runs them. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Whole test programs here: a sanitized program takes about 0.2 s to start and
# to check for leaks at its exit, which made one process per test case more
# than four times slower than one per program.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON \
      -DTOLVANE_BUILD_BENCH=OFF -DTOLVANE_TEST_EACH_CASE=OFF >/dev/null
cmake --build build-asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Qt wants a private runtime folder; machines without a session (CI) have none.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
cd build-asan
ctest --output-on-failure --timeout 1200 -j2
