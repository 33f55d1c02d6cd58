#!/usr/bin/env bash
# run-shapes.sh [--callgrind] [SHAPE...]: merges each source of bench/make_shapes.cpp with
# tandrel-merge and prints one line per merge: seconds of wall, user and system time and peak RSS
# (/usr/bin/time), or with --callgrind the instructions counted by valgrind. Shapes: pages
# layers ids streams parents (all when none are named), and layers2 / streams2, the shape
# merged with itself. The files are made in a temporary folder and removed afterwards.
# BUILD=DIR names the build folder (default build/); MERGE=PROGRAM runs another tandrel-merge
# (a copy built before a change).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=${BUILD:-$here/build}
callgrind=0
if [ "${1:-}" = "--callgrind" ]; then
    callgrind=1
    shift
fi
shapes=("$@")
[ ${#shapes[@]} -gt 0 ] || shapes=(pages layers ids streams parents)

[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
merge=${MERGE:-$build/cli/tandrel-merge}
targets=(make_shapes)
[ -n "${MERGE:-}" ] || targets+=(tandrel-merge)
cmake --build "$build" --target "${targets[@]}" -j2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
nice "$build/bench/make_shapes" "$work"

inputs() {
    case $1 in
    pages) echo "$work/pages.pdf --pages 1 $work/small.pdf" ;;
    layers2) echo "$work/layers.pdf $work/layers.pdf" ;;
    streams2) echo "$work/streams.pdf $work/streams.pdf" ;;
    *) echo "$work/$1.pdf $work/small.pdf" ;;
    esac
}

if [ $callgrind = 1 ]; then
    printf '%-9s %16s %12s\n' shape instructions output
else
    printf '%-9s %8s %8s %8s %10s %12s\n' shape wall user sys 'peak KB' output
fi
for shape in "${shapes[@]}"; do
    out="$work/out-$shape.pdf"
    rm -f "$out"
    # shellcheck disable=SC2046 # the inputs are paths without spaces in our own folder
    if [ $callgrind = 1 ]; then
        nice valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$shape" \
            "$merge" "$out" $(inputs "$shape") 2>"$work/valgrind.$shape"
        count=$(sed -n 's/^summary: //p' "$work/callgrind.$shape")
        printf '%-9s %16s %12s\n' "$shape" "$(echo "$count" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')" "$(stat -c %s "$out")"
    else
        nice /usr/bin/time -f '%e %U %S %M' -o "$work/time.$shape" "$merge" "$out" $(inputs "$shape")
        read -r wall user sys peak <"$work/time.$shape"
        printf '%-9s %7ss %7ss %7ss %10s %12s\n' "$shape" "$wall" "$user" "$sys" "$peak" \
            "$(stat -c %s "$out")"
    fi
done
