#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole suite: the
# layout check, the tests, the tests again under AddressSanitizer and UBSan,
# the fuzzers for a bounded time, and one short pass over every benchmark.
# Needs no display.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
fuzz_seconds=${PC_FUZZ_SECONDS:-30}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

stage() { printf '\n== %s (at %d s) ==\n' "$*" "$SECONDS"; }

stage "dependencies"
./scripts/install-deps.sh --with-tests

stage "format"
# The layout is .clang-format's; checked wherever clang-format is installed.
if command -v clang-format >/dev/null && git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
  echo "every source file is formatted"
else
  echo "skipped: no clang-format or no git checkout"
fi

stage "build"
# Release: the suite needs no debug information, and it is the slowest part
# of the build. A warning in our own code stops the suite.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPC_BUILD_TESTS=ON -DPC_BUILD_BENCHMARKS=ON \
  -DPC_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$jobs"

stage "tests"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300

stage "tests under sanitizers"
# Unoptimised, with line tables only: the quickest to compile, and reports
# still name the line. The GL walks are left out (label gl_walk): their time
# goes to the uninstrumented software renderer; so are the runs under a
# memory bound (label memory_bound), which a sanitizer's shadow memory breaks.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPC_SANITIZE=ON \
  -DPC_BUILD_BENCHMARKS=OFF -DPC_BAKE_CONTENT=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
# The walks through the real game need the baked Resources of the main build.
rm -rf build-sanitize/run/Resources
cp -a build/run/Resources build-sanitize/run/
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout 600 -LE 'gl_walk|memory_bound'

stage "fuzzers (${fuzz_seconds} s each)"
# libFuzzer comes with clang's runtime; without both there is nothing to run.
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  echo "skipped: no clang with libFuzzer"
else
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPC_BUILD_FUZZERS=ON \
    -DPC_BUILD_TESTS=OFF -DPC_BUILD_BENCHMARKS=OFF -DPC_BAKE_CONTENT=OFF >/dev/null
  fuzzers=$(basename -s .cpp tests/fuzz/*_fuzzer.cpp)
  cmake --build build-fuzz -j"$jobs" --target $fuzzers >/dev/null
  # Seeds come from what the main build baked, its archives opened with its password.
  password=$(sed -n 's/^PC_ARCHIVE_PASSWORD:STRING=//p' build/CMakeCache.txt)
  # The targets rewrite their scratch files for every input: memory is quicker than disk.
  scratch=/tmp
  [[ -w /dev/shm ]] && scratch=/dev/shm
  for target in $fuzzers; do
    fuzzer=build-fuzz/fuzz/$target
    name=${target%_fuzzer}
    corpus=$(mktemp -d)
    log=$(mktemp)
    seeds=$(tests/fuzz/seed_corpus.sh "$name" build/run/Resources "$password" "$corpus")
    # Extreme numbers rarely come from mutation alone.
    dictionary=()
    case "$name" in
      description | game_data) dictionary=(-dict=tests/fuzz/xml_values.dict) ;;
    esac
    # A finding (crash, leak, undefined behaviour, input slower than 10 s, more
    # than 2 GB) stops the suite; its input is kept in build-fuzz/.
    if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 TMPDIR=$scratch \
      "$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
      -artifact_prefix=build-fuzz/"$name"- "${dictionary[@]}" "$corpus" >"$log" 2>&1; then
      tail -n 40 "$log"
      exit 1
    fi
    printf '%-12s %4s seeds, %s\n' "$name" "$seeds" "$(grep -m1 DONE "$log" | tr -s ' \t' ' ')"
    rm -rf "$corpus" "$log"
  done
fi

stage "benchmarks (one short pass)"
for bench in build/bench/bench_*; do
  [[ -x "$bench" ]] || continue
  "$bench" --benchmark_min_time=0.01 >/dev/null
  echo "$(basename "$bench") ok"
done

stage "all passed"
