#!/usr/bin/env bash
# The long soak: two profiles play about 200 levels of the real game,
# headless on virtual time, through its own screens (see
# tests/tools/replay/soak_plan.sh), and the run prints its figures: levels played,
# wall time, resident size after 10 levels and at the end, loaded records
# after level 1 and after the last, live sound sources once quiet, and the
# check of the save against what was played. The run fails when resident
# size moves more than 10% from its size after ten levels, when the records
# move more than 10% from the first level's, when a sound source outlives
# its sound, or when the save disagrees.
# Usage: bench/soak/run_soak.sh [BUILD_DIR] [WORK_DIR]
# BUILD_DIR (default build) needs picture-cross-replay, picture-cross-save
# and soak-save-check built (configured with -DPC_BUILD_TESTS=ON).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=${2:-$(mktemp -d)/soak}

exec "$root/tests/tools/replay/soak_run.sh" long "$build/run/picture-cross-replay" "$build/run/picture-cross-save" \
    "$build/tests/soak-save-check" "$work"
