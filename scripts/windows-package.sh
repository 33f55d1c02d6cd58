#!/usr/bin/env bash
# Builds the Windows programs and packs them, on Debian 12, in one command:
#   scripts/windows-package.sh [BUILD-DIR]      (default: build-windows in the work tree)
# Into BUILD-DIR/package: Tandrel-VERSION-windows-x64.zip (the portable programs, their licence
# texts and their source) and Tandrel-VERSION-windows-x64-setup.exe (the per-user installer,
# made with Debian's nsis, with the same files).
#
# Qt for Windows is built first when it is not yet in the cache (scripts/windows-qt.sh, about
# half an hour on two cores), then poppler on it for the page renderer
# (scripts/windows-poppler.sh, minutes); qpdf and libjpeg-turbo as in scripts/windows-build.sh.
# Later runs only build Tandrel and pack it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/windows-patches.sh"
source "$here/scripts/debian-sources.sh"
build="$(realpath -m "${1:-$here/build-windows}")"

"$here/scripts/apt-install.sh" windows-package nsis zip imagemagick

qt_prefix="$("$here/scripts/windows-qt.sh" | tail -n 1)"
poppler_prefix="$("$here/scripts/windows-poppler.sh" | tail -n 1)"
TANDREL_WINDOWS_BUILD_ONLY=1 TANDREL_WINDOWS_TARGETS=tandrel-merge \
    "$here/scripts/windows-build.sh" "$build"
bin="$build/bin"
for program in tandrel tandrel-render; do
    if [ ! -f "$bin/$program.exe" ]; then
        echo "windows-package: $bin/$program.exe was not built" >&2
        exit 1
    fi
done
libraries="$(TANDREL_WINDOWS_PRINT_PREFIX=1 "$here/scripts/windows-build.sh")"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

name="Tandrel-$version-windows-x64"
out="$build/package"
stage="$out/$name"
rm -rf "$out"
mkdir -p "$stage/assets" "$stage/licenses"
for program in tandrel tandrel-merge tandrel-render; do
    x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$bin/$program.exe"
done
cp "$here"/assets/* "$stage/assets/"
sed "s/@VERSION@/$version/" "$here/windows/README.txt" | sed 's/$/\r/' >"$stage/README.txt"

# Licence texts from the source packages of what is linked in, and of the compiler's runtime
# (libstdc++, libgcc, winpthreads), which is linked statically too.
cp -r "$qt_prefix/licenses" "$stage/licenses/Qt"
cp -r "$libraries/licenses/." "$stage/licenses/"
cp -r "$poppler_prefix/licenses/." "$stage/licenses/"
mkdir -p "$stage/licenses/mingw-w64"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64/debian-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/mingw-w64/gcc-debian-copyright.txt"

# Tandrel's own licence, and the source of everything linked into the programs, as the GPL
# asks of whoever passes the programs on: Tandrel's source as built, the names and versions of
# the Debian source packages the libraries came from, and the changes made to them.
sed 's/$/\r/' "$here/LICENSE" >"$stage/LICENSE.txt"
mkdir -p "$stage/source/patches"
# The work tree as built: a commit of its uncommitted changes to tracked files, when there are
# any (git stash create makes one without touching the tree or the stash list).
tree="$(git -C "$here" stash create)"
if [ -n "$(git -C "$here" ls-files --others --exclude-standard)" ]; then
    echo "windows-package: files git does not track are left out of the source archive:" >&2
    git -C "$here" ls-files --others --exclude-standard | sed 's/^/  /' >&2
fi
git -C "$here" archive --format=zip --prefix="tandrel-$version/" \
    -o "$stage/source/tandrel-$version-source.zip" "${tree:-HEAD}"

# A library's patch as its build recorded it beside the library, or, for a folder built
# before patches were recorded, made again from its Debian source package.
library_patch() { # NAME=VERSION PATCH-FUNCTION RECORDED-PATCH OUT
    if [ -f "$3" ]; then
        cp "$3" "$4"
        return
    fi
    local work
    work="$(mktemp -d)"
    (cd "$work" && "$here/scripts/apt-source.sh" "$1")
    "$2" "$(echo "$work/${1%%=*}"-*/)" "$4"
    rm -rf "$work"
}
qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qpdf_version="$(source_version libqpdf-dev)"
jpeg_version="$(source_version libjpeg62-turbo-dev)"
poppler_version="$(source_version libpoppler-qt6-dev)"
freetype_version="$(source_version libfreetype-dev)"
library_patch "qt6-base=$qt_version" patch_qt6_base "$qt_prefix/sources/qt6-base.patch" \
    "$stage/source/patches/qt6-base.patch"
library_patch "qpdf=$qpdf_version" patch_qpdf "$libraries/sources/qpdf.patch" \
    "$stage/source/patches/qpdf.patch"
library_patch "poppler=$poppler_version" patch_poppler "$poppler_prefix/sources/poppler.patch" \
    "$stage/source/patches/poppler.patch"
packaged() { # BINARY-PACKAGE: its source package's name and version
    dpkg-query -W -f='${source:Package} ${source:Version}' "$1"
}
{
    echo "Tandrel $version for Windows is built from these sources."
    echo
    echo "tandrel-$version-source.zip: Tandrel's own source (GPL-3.0-or-later, see LICENSE.txt)."
    echo
    echo "The libraries linked into the programs, from Debian 12's source packages (apt-get"
    echo "source NAME=VERSION on Debian 12, or https://snapshot.debian.org/package/NAME/VERSION/),"
    echo "changed only by the patches in the patches folder:"
    echo
    echo "  qt6-base $qt_version (patches/qt6-base.patch)"
    echo "  qpdf $qpdf_version (patches/qpdf.patch)"
    echo "  libjpeg-turbo $jpeg_version"
    echo "  poppler $poppler_version (patches/poppler.patch; in tandrel-render.exe)"
    echo "  freetype $freetype_version (in tandrel-render.exe)"
    echo "  $(apt-cache show --no-all-versions libz-mingw-w64-dev |
        awk '/^Source:/ { name = $2 } /^Version:/ { version = $2 } END { print name, version }')"
    echo "  $(packaged g++-mingw-w64-x86-64-posix) (the compiler's runtime: libstdc++, libgcc)"
    echo "  $(packaged mingw-w64-x86-64-dev) (winpthreads, the Windows headers and import libraries)"
} | sed 's/$/\r/' >"$stage/source/SOURCES.txt"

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

# The picture beside the installer's welcome and finish pages (164 x 314 pixels, as NSIS's
# pages place it): our artwork on white, instead of the installer tool's stock picture.
side_art="$out/installer-side.bmp"
convert "$here/assets/vantro-solmek.png" -trim +repage -resize 112x -background white \
    -alpha remove -gravity center -extent 164x314 -type TrueColor BMP3:"$side_art"

estimated_kb="$(du -sk "$stage" | cut -f1)"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$here/windows/tandrel.ico" \
    -DESTIMATED_KB="$estimated_kb" -DUNINSTALL_LIST="$uninstall_list" -DSIDE_ART="$side_art" \
    -DOUTFILE="$out/$name-setup.exe" "$here/windows/tandrel.nsi"

echo "windows-package: in $out:"
(cd "$out" && ls -l "$stage/tandrel.exe" "$stage/tandrel-merge.exe" "$stage/tandrel-render.exe" \
    "$name.zip" "$name-setup.exe" |
    awk '{ printf "  %-45s %6.1f MB\n", $NF, $5 / 1048576 }')
