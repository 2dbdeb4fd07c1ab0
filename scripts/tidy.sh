#!/usr/bin/env bash
# tidy.sh [FOLDER...]: runs the checks of .clang-tidy over the project's sources, or over those under FOLDER only.
# Each source is checked on its own, so one that leans on what its neighbours include fails here too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
[[ -f build/tidy/build.ninja ]] || cmake --preset tidy >/dev/null
cmake --build build/tidy --target vespry_texts >/dev/null # the generated text ids

folders=("$@")
((${#folders[@]} > 0)) || folders=(src tools bench tests)
exec run-clang-tidy-14 -p build/tidy -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "${folders[@]/#/$PWD/}"
