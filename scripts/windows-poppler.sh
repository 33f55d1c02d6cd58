#!/usr/bin/env bash
# Builds poppler with its Qt 6 binding for 64-bit Windows (static, with FreeType) from
# Debian's source packages, once, against the static Qt of scripts/windows-qt.sh and the
# libjpeg-turbo of scripts/windows-build.sh, into the cache folder the other Windows
# libraries live in: $TANDREL_WINDOWS_CACHE (default /var/cache/tandrel-windows)/<key>, the
# key naming the versions, the compiler and the recipe number below. Prints the folder on its
# last line. The page renderer tandrel-render.exe is linked against it.
#
# Only what drawing pages needs is built: no utilities, no other bindings, no Cairo, no
# network or signatures; JPEG 2000 images and colour profiles are left out (their pages draw
# without those images or in uncorrected colour), fonts come from Windows' own font folder.
#
# scripts/windows-poppler.sh --cached only prints the folder, and fails when it has not been
# built (nothing is installed or built then).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/windows-patches.sh"
source "$here/scripts/debian-sources.sh"
cache_root="${TANDREL_WINDOWS_CACHE:-/var/cache/tandrel-windows}"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
jobs="${TANDREL_WINDOWS_JOBS:-$(nproc)}"

step_start=$SECONDS
step() {
    echo "windows-poppler: $* (after $((SECONDS - step_start)) s)" >&2
}

# The versions of Debian's own poppler and FreeType, as on Linux.
poppler_version="$(source_version libpoppler-qt6-dev)"
freetype_version="$(source_version libfreetype-dev)"

prefix_of() { # QT-PREFIX LIBRARIES-PREFIX
    local key
    # Raise the recipe number when the way poppler is built changes. The Qt and libjpeg
    # folders' names carry their own versions and recipes.
    key="poppler-r2-poppler_${poppler_version}-freetype_${freetype_version}-${1##*/}-${2##*/}"
    key="${key//[^A-Za-z0-9._+-]/_}"
    # The whole key makes a very long folder name: the folder is named by poppler's version
    # and the key's hash.
    echo "$cache_root/poppler-r2-${poppler_version//[^A-Za-z0-9._+-]/_}-$(echo "$key" | sha1sum | cut -c1-12)"
}

if [ "${1:-}" = "--cached" ]; then
    qt_prefix="$("$here/scripts/windows-qt.sh" --cached)" || exit 1
    libraries="$(TANDREL_WINDOWS_PRINT_PREFIX=1 "$here/scripts/windows-build.sh")" || exit 1
    prefix="$(prefix_of "$qt_prefix" "$libraries")" && [ -f "$prefix/complete" ] &&
        echo "$prefix"
    exit
fi

qt_prefix="$("$here/scripts/windows-qt.sh" | tail -n 1)"
TANDREL_WINDOWS_DEPS_ONLY=1 "$here/scripts/windows-build.sh" >&2
libraries="$(TANDREL_WINDOWS_PRINT_PREFIX=1 "$here/scripts/windows-build.sh")"
prefix="$(prefix_of "$qt_prefix" "$libraries")"

build_poppler() {
    local work="$prefix.work"
    rm -rf "$work" "$prefix"
    mkdir -p "$work" "$prefix/sources" "$prefix/licenses"

    step "fetching the sources of poppler $poppler_version and freetype $freetype_version"
    (cd "$work" && "$here/scripts/apt-source.sh" "poppler=$poppler_version" \
        "freetype=$freetype_version")
    local poppler_source freetype_source name
    poppler_source="$(echo "$work"/poppler-*/)"
    freetype_source="$(echo "$work"/freetype-*/)"
    for name in poppler freetype; do
        mkdir -p "$prefix/licenses/$name"
        cp "$work/$name"-*/debian/copyright "$prefix/licenses/$name/debian-copyright.txt"
    done
    cp "$poppler_source/COPYING" "$poppler_source/COPYING3" "$prefix/licenses/poppler/"
    cp "$freetype_source/LICENSE.TXT" "$freetype_source"/docs/{FTL.TXT,GPLv2.TXT} \
        "$prefix/licenses/freetype/"
    patch_poppler "$poppler_source" "$prefix/sources/poppler.patch"

    # Both see only the target's folders (the toolchain file): FreeType's in the prefix being
    # made, Qt's, and libjpeg-turbo's, named outright since its folder holds qpdf too.
    export TANDREL_WINDOWS_PREFIX="$prefix" TANDREL_WINDOWS_QT_PREFIX="$qt_prefix"
    local cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF)

    step "building FreeType"
    cmake -S "$freetype_source" -B "$work/freetype" "${cross[@]}" -DFT_DISABLE_ZLIB=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON >"$work/freetype.log" 2>&1 &&
        cmake --build "$work/freetype" -j "$jobs" >>"$work/freetype.log" 2>&1 &&
        cmake --install "$work/freetype" >>"$work/freetype.log" 2>&1 || {
        tail -n 40 "$work/freetype.log" >&2
        exit 1
    }

    step "building poppler (a few minutes on two cores)"
    cmake -S "$poppler_source" -B "$work/poppler" "${cross[@]}" \
        -DCMAKE_PREFIX_PATH="$prefix;$qt_prefix" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DENABLE_QT6=ON -DENABLE_QT5=OFF -DENABLE_CPP=OFF -DENABLE_GLIB=OFF -DENABLE_UTILS=OFF \
        -DENABLE_GOBJECT_INTROSPECTION=OFF -DENABLE_BOOST=OFF -DENABLE_LIBCURL=OFF \
        -DENABLE_NSS3=OFF -DENABLE_GPGME=OFF -DENABLE_LIBOPENJPEG=none -DENABLE_CMS=none \
        -DENABLE_DCTDECODER=libjpeg -DJPEG_INCLUDE_DIR="$libraries/include" \
        -DJPEG_LIBRARY="$libraries/lib/libjpeg.a" -DENABLE_ZLIB=ON \
        -DBUILD_GTK_TESTS=OFF -DBUILD_QT5_TESTS=OFF -DBUILD_QT6_TESTS=OFF -DBUILD_CPP_TESTS=OFF \
        -DBUILD_MANUAL_TESTS=OFF -DRUN_GPERF_IF_PRESENT=OFF -DFONT_CONFIGURATION=win32 \
        -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_TIFF=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_Cairo=ON -DCMAKE_DISABLE_FIND_PACKAGE_ECM=ON \
        >"$work/poppler.log" 2>&1 || {
        tail -n 60 "$work/poppler.log" >&2
        exit 1
    }
    grep -q '^ *qt6 wrapper: *yes' "$work/poppler.log" || {
        echo "windows-poppler: poppler's configuration left out its Qt 6 binding:" >&2
        tail -n 60 "$work/poppler.log" >&2
        exit 1
    }
    cmake --build "$work/poppler" -j "$jobs" --target poppler-qt6 >>"$work/poppler.log" 2>&1 || {
        tail -n 40 "$work/poppler.log" >&2
        exit 1
    }
    mkdir -p "$prefix/lib" "$prefix/include/poppler/qt6"
    cp "$work/poppler/libpoppler.a" "$work/poppler/qt6/src/libpoppler-qt6.a" "$prefix/lib/"
    cp "$poppler_source"/qt6/src/poppler-{qt6,link,annotation,form,optcontent,page-transition,media}.h \
        "$work/poppler/qt6/src/poppler-export.h" "$work/poppler/qt6/src/poppler-version.h" \
        "$prefix/include/poppler/qt6/"
    # A static poppler brings its own libraries along; the renderer links Qt itself.
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/poppler-qt6.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: poppler-qt6
Description: PDF rendering library, Qt 6 binding (static, for 64-bit Windows)
Version: ${poppler_version%%-*}
Libs: -L\${libdir} -lpoppler-qt6 -lpoppler -lfreetype -L$libraries/lib -ljpeg -lz -lgdi32 -ladvapi32
Cflags: -I\${includedir}/poppler/qt6 -DPOPPLER_QT6_STATIC_DEFINE
EOF
    touch "$prefix/complete"
    rm -rf "$work"
}

mkdir -p "$cache_root"
exec 7>"$cache_root/.lock-poppler"
flock 7
if [ -f "$prefix/complete" ]; then
    step "poppler for Windows from $prefix"
else
    step "building poppler for Windows into $prefix"
    build_poppler
    step "poppler for Windows built"
fi
flock -u 7
echo "$prefix"
