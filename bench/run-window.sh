#!/usr/bin/env bash
# The check run's time per file and the window's longest event-loop stall while it checks and
# merges the benchmark corpus (made by ../shared/bench/make-corpus.sh when missing).
# Usage: bench/run-window.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="${SHARED:-$here/../shared}"
corpus="${CORPUS:-/tmp/merge-corpus}"
[ -f "$corpus/.complete" ] || bash "$shared/bench/make-corpus.sh" "$corpus" >&2
"$here/scripts/setup.sh" "$here/build" >/dev/null
cmake --build "$here/build" --target benchmarks -j "$(nproc)" >/dev/null
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$here/build/bench/check_run_bench" "$corpus/many"
export QT_QPA_PLATFORM=offscreen
echo "big/:  $("$here/build/app/ui_stall_bench" "$out" "$corpus"/big/*.pdf)"
echo "many/: $("$here/build/app/ui_stall_bench" "$out" "$corpus"/many/*.pdf)"
# 2,000 files at once: copies of the many/ set (links would be dropped as duplicates).
mkdir -p "$out/copies"
mapfile -t many < <(ls "$corpus"/many/*.pdf)
for i in $(seq 0 1999); do
    cp "${many[$((i % ${#many[@]}))]}" "$out/copies/$i.pdf"
done
echo "2000 copies: $("$here/build/app/ui_stall_bench" "$out" "$out"/copies/*.pdf)"
