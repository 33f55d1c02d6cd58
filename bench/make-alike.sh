#!/usr/bin/env bash
# make-alike.sh CORPUS: writes the alike/ set into CORPUS/alike (100 letters that embed the
# same two font programs and the same logo, each with text of its own), beside the sets of
# ../shared/bench/make-corpus.sh. Generated at run time, never committed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out=${1:?usage: make-alike.sh CORPUS}
if ! dpkg -s fonts-urw-base35 >/dev/null 2>&1; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq fonts-urw-base35 >/dev/null
fi
[ -f "$here/build/CMakeCache.txt" ] || cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target make_alike -j "$(nproc)" >/dev/null
mkdir -p "$out/alike"
rm -f "$out/alike"/*.pdf
"$here/build/bench/make_alike" "$out/alike" 100
