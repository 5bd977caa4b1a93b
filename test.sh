#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole suite:
# the tests, the tests again under AddressSanitizer and UBSan, the fuzzers for
# a bounded time, and one short pass over every benchmark. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
fuzz_seconds=${PC_FUZZ_SECONDS:-30}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

stage() { printf '\n== %s (at %d s) ==\n' "$*" "$SECONDS"; }

stage "dependencies"
./scripts/install-deps.sh --with-tests

stage "build"
# Release: the suite needs no debug information, and it is the slowest part
# of the build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPC_BUILD_TESTS=ON -DPC_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build -j"$jobs"

stage "tests"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300

stage "tests under sanitizers"
# Unoptimised, with line tables only: the quickest to compile, and reports
# still name the line. The GL walk is left out (label gl_walk): its time goes
# to the uninstrumented software renderer.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPC_SANITIZE=ON \
  -DPC_BUILD_BENCHMARKS=OFF -DPC_BAKE_CONTENT=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
# The walks through the real game need the baked Resources of the main build.
rm -rf build-sanitize/run/Resources
cp -a build/run/Resources build-sanitize/run/
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout 600 -LE gl_walk

stage "fuzzers (${fuzz_seconds} s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPC_BUILD_FUZZERS=ON \
  -DPC_BUILD_TESTS=OFF -DPC_BUILD_BENCHMARKS=OFF -DPC_BAKE_CONTENT=OFF >/dev/null
fuzzers=$(basename -s .cpp tests/fuzz/*_fuzzer.cpp)
cmake --build build-fuzz -j"$jobs" --target $fuzzers
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  [[ -x "$fuzzer" ]] || continue
  name=$(basename "$fuzzer" _fuzzer)
  corpus=$(mktemp -d)
  seeds=tests/fuzz/corpus/$name
  [[ -d "$seeds" ]] || seeds=
  echo "$name"
  "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" $seeds 2>&1 | tail -n 3
  rm -rf "$corpus"
done

stage "benchmarks (one short pass)"
for bench in build/bench/bench_*; do
  [[ -x "$bench" ]] || continue
  "$bench" --benchmark_min_time=0.01 >/dev/null
  echo "$(basename "$bench") ok"
done

stage "all passed"
