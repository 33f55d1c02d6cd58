#!/usr/bin/env bash
# Builds the fuzz target with clang (AddressSanitizer and UndefinedBehaviorSanitizer on),
# writes the seed corpus and fuzzes for the given number of seconds (default 600).
# Findings land in build-fuzz/findings; a crash input worth keeping goes to fuzz/crashes/, where
# the fuzz_replay test runs it in every build. Inputs may grow to 3 MiB: deep structures
# (a chain of 30,000 actions is 2.3 MB) need room. The deep inputs make_seeds writes are left out
# of the corpus: a 2.3 MB seed slows the fuzzer to a few inputs a second; fuzz_replay runs them.
# With QPDF_LIB=path/to/libqpdf.a (see build-qpdf.sh) qpdf itself is instrumented too, and its
# parser guides the fuzzer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
for package in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package"; }
done
build="$here/build-fuzz"
CXX=clang++ cmake -S "$here" -B "$build" -DTANDREL_FUZZ=ON -DTANDREL_SANITIZE=ON \
    -DTANDREL_QPDF_STATIC="${QPDF_LIB:-}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target merge_fuzzer make_seeds -j "$(nproc)"
# The seeds are written afresh: an earlier run's folder may still hold inputs since moved out.
rm -rf "$build/seeds" "$build/deep-seeds"
mkdir -p "$build/seeds" "$build/corpus" "$build/findings"
"$build/fuzz/make_seeds" "$build/seeds" "$build/deep-seeds"
cd "$build/findings"
"$build/fuzz/merge_fuzzer" "$build/corpus" "$build/seeds" -max_total_time="$seconds" \
    -max_len=3145728 -rss_limit_mb=2048 -timeout=20 -print_final_stats=1
