#!/usr/bin/env bash
# Builds tandrel-merge and times it against the other PDF mergers on the shared benchmark
# corpus (the corpus and the peers' script live in ../shared/bench, outside this repository).
# Usage: bench/run-peers.sh   (environment: CORPUS, SETS, RUNS, CHECKS as for the peers' script)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="${SHARED:-$here/../shared}"
"$here/scripts/setup.sh" "$here/build" >/dev/null
cmake --build "$here/build" --target benchmarks -j "$(nproc)" >/dev/null
MERGE_CMD="$here/build/cli/tandrel-merge OUT IN..." MERGE_NAME=tandrel \
    exec bash "$shared/bench/run-peers.sh"
