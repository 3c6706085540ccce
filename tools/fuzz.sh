#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer and
# coverage on all code) in build-fuzz, prints the loaders' rate, then runs every target over
# its seed folder fuzz/corpus/<name>. A crash, leak or sanitizer report fails the command.
# Usage: tools/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

clang=$(command -v clang++-14 || command -v clang++)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
      -DKORVADIN_SANITIZE=ON -DKORVADIN_FUZZ=ON -DKORVADIN_TESTS=OFF -DKORVADIN_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"

build-fuzz/fuzz/korv_load_rate fuzz/corpus 1

# The seeds stay as they are: new inputs go to a scratch corpus, crash inputs to a scratch
# folder whose contents are shown when a target fails.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$PWD
# target:seed folder:longest input
for entry in prg_load:prg:70000 vsf_load:vsf:70000 brov:brov:4096 exclude_pass1:exclude:70000 fields:fields:64; do
  IFS=: read -r target seeds maxlen <<< "$entry"
  mkdir -p "$work/$seeds" "$work/artifacts-$target"
  echo "fuzz_$target: ${seconds}s over fuzz/corpus/$seeds"
  if ! (cd "$work" && "$root/build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$maxlen" \
          -print_final_stats=1 -artifact_prefix="$work/artifacts-$target/" "$work/$seeds" \
          "$root/fuzz/corpus/$seeds" > "$work/$target.log" 2>&1); then
    cat "$work/$target.log"
    echo "fuzz_$target failed; the input that failed:" >&2
    ls -l "$work/artifacts-$target" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$work/$target.log" || true
done
