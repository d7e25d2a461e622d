#!/usr/bin/env bash
# Sets up, builds and runs every test; then the engine and rendering tests
# and the hostile-input cases of lbl and jobprint again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLABELSUITE_SANITIZE=ON \
  -DLABELSUITE_ENGINE_TESTS_ONLY=ON >/dev/null
cmake --build build-asan --target engine_tests rasterlib_tests lbl suite_data jobprint_run_test
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -L engine --output-on-failure -j2
