#!/usr/bin/env bash
# Builds everything under the sanitizers and runs all tests. Arguments go to ctest: try -R Reel.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh sanitize
exec ctest --preset sanitize --parallel "$(nproc)" "$@"
