#!/usr/bin/env bash
# Compiles every source of core/, cli/ and app/ (or of the folders named) for 64-bit Windows
# with Debian's mingw-w64 cross compiler, with the definitions and warnings of the Linux build
# (as errors).
# Usage: scripts/check-windows-compile.sh BUILD-DIR [FOLDER...]   (a configured build)
#
# scripts/test.sh runs it for app/ alone beside the Windows build, which compiles core/ and
# cli/ for real but the window only where Qt for Windows is cached; and for all three when
# the Windows build is left out (TANDREL_WINDOWS=0). It is no ctest entry: its hundreds of
# seconds of compiling are fixed work that a loaded machine stretches past any time limit.
#
# What this proves: the code compiles with _WIN32 defined by the compiler, so every
# Windows branch of ours, of the Windows C runtime headers and of qpdf's and Qt's headers
# is the one compiled. What it does not: there are no Windows builds of qpdf and Qt here,
# so nothing is linked (-fsyntax-only), and Qt's headers carry the feature configuration
# of Debian's Linux build (qconfig.h); Qt's Linux platform folder (mkspecs) is left out.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: $0 BUILD-DIR [FOLDER...]}" && pwd)"
shift
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(core cli app)
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"
if ! command -v "$compiler" >/dev/null; then
    echo "windows compile: $compiler is missing (Debian package g++-mingw-w64-x86-64-posix;" \
        "scripts/setup.sh installs it)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

flags=(-fsyntax-only -std=c++20 -fdiagnostics-color=never
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)
while IFS= read -r definition; do
    [ -n "$definition" ] && flags+=("-D$definition")
done <"$build/windows-compile/defines.txt"

# The host's own system folders hold its C library, which must not be seen by the cross
# compiler: of them only qpdf's header folder is used, through a folder of its own.
mkdir "$work/system"
while IFS= read -r folder; do
    case "$folder" in
    "") ;;
    /usr/include | /usr/local/include)
        [ -d "$folder/qpdf" ] && [ ! -e "$work/system/qpdf" ] && ln -s "$folder/qpdf" "$work/system/qpdf"
        ;;
    */mkspecs/*) ;;
    "$here"/* | "$build"/*) flags+=("-I$folder") ;;
    *) flags+=(-isystem "$folder") ;;
    esac
done <"$build/windows-compile/includes.txt"
flags+=(-isystem "$work/system")

cd "$here"
sources=()
for folder in "${folders[@]}"; do
    folder="${folder%/}"
    case "$folder" in
    core) sources+=(core/*.cpp core/*/*.cpp core/*/windows/*.cpp) ;;
    cli) sources+=(cli/*.cpp) ;;
    app) sources+=(app/*.cpp app/thumbnails/*.cpp app/windows/*.cpp render/render_protocol.cpp
        render/windows/*.cpp) ;;
    *)
        echo "windows compile: no sources of ours in $folder (core, cli or app)" >&2
        exit 2
        ;;
    esac
done
printf '%s\0' "${sources[@]}" |
    xargs -0 -n 1 -P "$(nproc)" "$compiler" "${flags[@]}" || {
    echo "windows compile: failed (compiler: $compiler)" >&2
    exit 1
}
echo "windows compile: ${#sources[@]} sources of ${folders[*]} compile for Windows"
