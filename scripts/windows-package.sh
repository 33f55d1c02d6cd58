#!/usr/bin/env bash
# Builds the Windows programs and packs them, on Debian 12, in one command:
#   scripts/windows-package.sh [BUILD-DIR]      (default: build-windows in the work tree)
# Into BUILD-DIR/package: Tandrel-VERSION-windows-x64.zip (the portable programs) and
# Tandrel-VERSION-windows-x64-setup.exe (the per-user installer, made with Debian's nsis).
#
# Qt for Windows is built first when it is not yet in the cache (scripts/windows-qt.sh, about
# half an hour on two cores); qpdf and libjpeg-turbo as in scripts/windows-build.sh. Later
# runs only build Tandrel and pack it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build-windows}")"

"$here/scripts/apt-install.sh" windows-package nsis zip

qt_prefix="$("$here/scripts/windows-qt.sh" | tail -n 1)"
TANDREL_WINDOWS_BUILD_ONLY=1 TANDREL_WINDOWS_TARGETS=tandrel-merge \
    "$here/scripts/windows-build.sh" "$build"
bin="$build/bin"
if [ ! -f "$bin/tandrel.exe" ]; then
    echo "windows-package: $bin/tandrel.exe was not built" >&2
    exit 1
fi
# The folder of the libraries, first in the prefix path windows-build.sh configured.
libraries="$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=\([^;]*\).*/\1/p' "$build/CMakeCache.txt")"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

name="Tandrel-$version-windows-x64"
out="$build/package"
stage="$out/$name"
rm -rf "$out"
mkdir -p "$stage/assets" "$stage/licenses"
for program in tandrel tandrel-merge; do
    x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$bin/$program.exe"
done
cp "$here"/assets/* "$stage/assets/"
sed "s/@VERSION@/$version/" "$here/windows/README.txt" | sed 's/$/\r/' >"$stage/README.txt"

# Licence texts from the source packages of what is linked in, and of the compiler's runtime
# (libstdc++, libgcc, winpthreads), which is linked statically too.
cp -r "$qt_prefix/licenses" "$stage/licenses/Qt"
cp -r "$libraries/licenses/." "$stage/licenses/"
mkdir -p "$stage/licenses/mingw-w64"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64/debian-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/mingw-w64/gcc-debian-copyright.txt"

# Stored times (the release date) and order fixed, so the same programs give the same zip.
released="$(sed -n 's/^set(TANDREL_RELEASE_DATE \(.*\))$/\1/p' "$here/CMakeLists.txt")"
find "$stage" -exec touch -d "$released 12:00" {} +
(cd "$out" && find "$name" | LC_ALL=C sort | zip -q -X -9 "$name.zip" -@)

# What the uninstaller removes: each installed file, then each folder if it is empty, deepest
# first (NSIS doubles a "$" in a name).
uninstall_list="$out/uninstall-files.nsh"
{
    (cd "$stage" && find . -mindepth 1 -type f | LC_ALL=C sort) |
        sed 's|^\./||; s|/|\\|g; s|\$|$$|g; s|.*|    Delete "$INSTDIR\\&"|'
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) |
        sed 's|^\./||; s|/|\\|g; s|\$|$$|g; s|.*|    RMDir "$INSTDIR\\&"|'
} >"$uninstall_list"

estimated_kb="$(du -sk "$stage" | cut -f1)"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$here/windows/tandrel.ico" \
    -DESTIMATED_KB="$estimated_kb" -DUNINSTALL_LIST="$uninstall_list" \
    -DOUTFILE="$out/$name-setup.exe" "$here/windows/tandrel.nsi"

echo "windows-package: in $out:"
(cd "$out" && ls -l "$stage/tandrel.exe" "$stage/tandrel-merge.exe" "$name.zip" "$name-setup.exe" |
    awk '{ printf "  %-45s %6.1f MB\n", $NF, $5 / 1048576 }')
