#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/setup.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
