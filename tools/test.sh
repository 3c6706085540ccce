#!/usr/bin/env bash
# Sets up, builds and runs every test: a normal build, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets built with clang, 20 seconds each over their
# seeds. Window tests run headless on Qt's offscreen platform. Both test builds treat warnings
# as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVADIN_WERROR=ON
(cd build && ctest --output-on-failure -j"$jobs")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVADIN_SANITIZE=ON -DKORVADIN_BENCH=OFF -DKORVADIN_WERROR=ON
(cd build-asan && ctest --output-on-failure -j"$jobs")

tools/fuzz.sh 20
