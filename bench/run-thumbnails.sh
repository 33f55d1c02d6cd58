#!/usr/bin/env bash
# The page pictures: time to the first picture from a cold renderer, and, with 2,000 files in
# the window (copies of the corpus's many/ set), the longest event-loop stall while the list is
# scrolled through and its pictures drawn, and the window's memory afterwards; then the same
# window without a renderer, for comparison.
# Usage: bench/run-thumbnails.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="${SHARED:-$here/../shared}"
corpus="${CORPUS:-/tmp/merge-corpus}"
[ -f "$corpus/.complete" ] || bash "$shared/bench/make-corpus.sh" "$corpus" >&2
"$here/scripts/setup.sh" "$here/build" >/dev/null
cmake --build "$here/build" --target thumbnail_bench tandrel-render -j "$(nproc)" >/dev/null
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/copies" "$out/alone"
mapfile -t many < <(ls "$corpus"/many/*.pdf)
for i in $(seq 0 1999); do
    cp "${many[$((i % ${#many[@]}))]}" "$out/copies/$i.pdf"
done
export QT_QPA_PLATFORM=offscreen
echo "with the renderer:"
"$here/build/app/thumbnail_bench" "$out"/copies/*.pdf 2>/dev/null
# A copy away from tandrel-render: every picture fails at once, as where poppler is missing.
cp "$here/build/app/thumbnail_bench" "$out/alone/"
echo "without it:"
"$out/alone/thumbnail_bench" "$out"/copies/*.pdf 2>/dev/null | tail -n 1
