#!/usr/bin/env bash
# Merges odd files, and the benchmark sets where they can be had, with tandrel-merge.exe under
# Wine, under names with non-ASCII letters, and checks every output with qpdf: it must pass
# `qpdf --check` and hold the pages of its sources. The Linux build's tandrel-merge
# ($TANDREL_LINUX_MERGE, default build/cli/tandrel-merge) is the reference: both must accept
# and refuse the same inputs and write the same number of pages. Some seeds are refused on
# purpose, so without it a refusal could not be told from a fault: it is required.
# Usage: scripts/windows-merges.sh WINDOWS-BUILD-DIR   (scripts/windows-build.sh runs it)
#
# The odd files are the fuzzer's seeds, written by make_seeds.exe. The benchmark sets are
# $CORPUS (default /tmp/merge-corpus), made by ../shared/bench/make-corpus.sh when that is
# there ($SHARED names another folder); without it they are left out. $TANDREL_WINDOWS_SETS
# names the sets (default "many forms outlines"; big/ adds some ten minutes under Wine).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: $0 WINDOWS-BUILD-DIR}" && pwd)"
wine=/usr/lib/wine/wine64
export WINEPREFIX="${WINEPREFIX:-$build/wine}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
linux_merge="$(realpath -m "${TANDREL_LINUX_MERGE:-$here/build/cli/tandrel-merge}")"
if [ ! -x "$linux_merge" ]; then
    echo "windows merges: no Linux tandrel-merge to compare with at $linux_merge" \
        "(scripts/windows-build.sh builds one; or name it in TANDREL_LINUX_MERGE)" >&2
    exit 1
fi

work="$build/merges"
rm -rf "$work"
mkdir -p "$work/out" "$work/linux"
cd "$work"

failures=0
merged=0
refused=0
fail() {
    echo "windows merges: $*" >&2
    failures=$((failures + 1))
}

# The page count qpdf reads (it may warn about a damaged file and still count), or "?".
pages_of() {
    local count
    count="$(qpdf --show-npages "$1" 2>/dev/null)" || true
    count="${count%%$'\n'*}"
    if [[ "$count" =~ ^[0-9]+$ ]]; then echo "$count"; else echo "?"; fi
}

# Merges the files named after the output's name; the paths are relative to $work, so they
# mean the same to Wine's programs (on its drive Z:) and to Linux's.
merge() {
    local name="$1"
    shift
    local output="out/$name.pdf"
    local status=0
    "$wine" "$build/bin/tandrel-merge.exe" "$output" "$@" >"out/$name.log" 2>&1 || status=$?
    # Wine's own failure to start a program (its server gone at that moment; seen once in
    # CI, 0.07 s into the run): not the program's doing, so once more.
    if [ "$status" -ne 0 ] && grep -q '^wine client error' "out/$name.log"; then
        echo "windows merges: $name: Wine did not start it ($(head -n 1 "out/$name.log")); again" >&2
        status=0
        "$wine" "$build/bin/tandrel-merge.exe" "$output" "$@" >"out/$name.log" 2>&1 || status=$?
    fi
    local linux_status=0
    "$linux_merge" "linux/$name.pdf" "$@" >"linux/$name.log" 2>&1 || linux_status=$?
    if [ "$status" != "$linux_status" ]; then
        fail "$name: status $status under Wine, $linux_status on Linux: $(cat "out/$name.log")"
        return
    fi
    if [ "$status" -ne 0 ]; then
        # Refused on both systems alike; a refusal leaves no file behind.
        if [ -e "$output" ]; then
            fail "$name: status $status, yet $output was written: $(cat "out/$name.log")"
        fi
        refused=$((refused + 1))
        return
    fi
    # Sources qpdf cannot count alone (damaged ones the merge repairs) are left to the
    # comparison with the Linux merge.
    local expected=0 source count
    for source in "$@"; do
        count="$(pages_of "$source")"
        [ "$count" = "?" ] && expected="?" && break
        expected=$((expected + count))
    done
    local pages
    pages="$(pages_of "$output")"
    if [ "$expected" != "?" ] && [ "$pages" != "$expected" ]; then
        fail "$name: $pages pages, its sources have $expected"
    fi
    [ "$pages" = "$(pages_of "linux/$name.pdf")" ] || fail "$name: not the Linux merge's pages"
    # Some odd seeds carry damaged streams, which the merge copies as they are: their
    # outputs fail the check on Linux alike.
    if ! qpdf --check "$output" >"out/$name.check" 2>&1; then
        if qpdf --check "linux/$name.pdf" >/dev/null 2>&1; then
            fail "$name: qpdf --check: $(tail -3 "out/$name.check")"
        fi
    fi
    merged=$((merged + 1))
}

# The odd files: each seed after the one before it, so every seed is merged twice.
"$wine" "$build/bin/make_seeds.exe" seeds deep
mapfile -t seeds < <(ls seeds/*.pdf deep/*.pdf)
previous="${seeds[-1]}"
for seed in "${seeds[@]}"; do
    base="${seed##*/}"
    merge "odd ${base%.pdf} – résumé 文档 😀" "$previous" "$seed"
    previous="$seed"
done

corpus="${CORPUS:-/tmp/merge-corpus}"
shared="${SHARED:-$here/../shared}"
if [ ! -f "$corpus/.complete" ] && [ -f "$shared/bench/make-corpus.sh" ]; then
    echo "windows merges: making the benchmark sets in $corpus"
    bash "$shared/bench/make-corpus.sh" "$corpus" >/dev/null
fi
if [ -f "$corpus/.complete" ]; then
    for set in ${TANDREL_WINDOWS_SETS:-many forms outlines}; do
        mapfile -t files < <(ls "$corpus/$set"/*.pdf)
        merge "bench $set" "${files[@]}"
    done
else
    echo "windows merges: no benchmark sets (no $corpus, no $shared/bench)"
fi

echo "windows merges: $merged merged and checked, $refused refused as on Linux, $failures failed"
[ "$failures" -eq 0 ]
