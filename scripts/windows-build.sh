#!/usr/bin/env bash
# Builds tandrel-merge.exe and the core tests for 64-bit Windows on Debian 12, then runs the
# tests and a few merges under Wine.
# Usage: scripts/windows-build.sh [BUILD-DIR]    (default: build-windows in the work tree)
#
# qpdf and libjpeg-turbo come from Debian's source packages and are cross-built once as
# static libraries (with GoogleTest) into a cache folder outside the work tree:
# $TANDREL_WINDOWS_CACHE (default /var/cache/tandrel-windows), one folder per set of
# versions, so later runs only build Tandrel. TANDREL_WINDOWS_BUILD_ONLY=1 stops after the
# build; TANDREL_WINDOWS_DEPS_ONLY=1 after the libraries; TANDREL_WINDOWS_TARGETS names the
# targets to build instead of the programs the Wine run needs. Where Qt for Windows is in the
# cache (scripts/windows-qt.sh), the window program tandrel.exe is built too, and its page
# renderer tandrel-render.exe where poppler for Windows is (scripts/windows-poppler.sh). The merges are
# compared with the Linux tandrel-merge: $TANDREL_LINUX_MERGE, else the one of build/ in the
# work tree (brought up to date), else one built in BUILD-DIR/linux.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/windows-patches.sh"
source "$here/scripts/debian-sources.sh"
build="$(realpath -m "${1:-$here/build-windows}")"
cache_root="${TANDREL_WINDOWS_CACHE:-/var/cache/tandrel-windows}"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
jobs="$(nproc)"

step_start=$SECONDS
step() {
    echo "windows: $* (after $((SECONDS - step_start)) s)"
}


# What the cross build and the Wine run need. googletest holds GoogleTest's sources; qpdf
# checks the merged files; the window's translations are compiled by the build machine's
# lrelease (Qt finds its Qt6LinguistTools through QT_HOST_PATH).
packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    libz-mingw-w64-dev nasm dpkg-dev cmake googletest wine64 qpdf
    qt6-tools-dev qt6-l10n-tools
)
# TANDREL_WINDOWS_PRINT_PREFIX=1 only prints the libraries' folder (scripts/windows-poppler.sh
# builds on their libjpeg-turbo).
if [ "${TANDREL_WINDOWS_PRINT_PREFIX:-}" != "1" ]; then
    "$here/scripts/apt-install.sh" windows "${packages[@]}"
fi

qpdf_version="$(source_version libqpdf-dev)"
jpeg_version="$(source_version libjpeg62-turbo-dev)"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
zlib_version="$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)"
gcc_version="$(x86_64-w64-mingw32-gcc-posix -dumpfullversion)"
# Raise the recipe number when the way the libraries are built changes.
key="r2-qpdf_${qpdf_version}-jpeg_${jpeg_version}-gtest_${gtest_version}-zlib_${zlib_version}-gcc_${gcc_version}"
key="${key//[^A-Za-z0-9._+-]/_}"
prefix="$cache_root/$key"
if [ "${TANDREL_WINDOWS_PRINT_PREFIX:-}" = "1" ]; then
    echo "$prefix"
    exit 0
fi
export TANDREL_WINDOWS_PREFIX="$prefix"

# The licence texts of the libraries linked into the programs, from their source packages in
# FOLDER (Debian's copyright file and the upstream licence files), kept beside the libraries
# for scripts/windows-package.sh. zlib comes built (libz-mingw-w64-dev), with its source
# package's copyright file, which holds zlib's licence.
keep_licences() {
    local name source file
    rm -rf "$prefix/licenses"
    mkdir -p "$prefix/licenses/zlib"
    cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/licenses/zlib/debian-copyright.txt"
    for name in qpdf libjpeg-turbo; do
        source="$(echo "$1/$name"-*/)"
        mkdir -p "$prefix/licenses/$name"
        cp "$source/debian/copyright" "$prefix/licenses/$name/debian-copyright.txt"
        for file in LICENSE.txt LICENSE.md LICENSE Artistic-2.0 README.ijg README; do
            if [ -f "$source/$file" ]; then cp "$source/$file" "$prefix/licenses/$name/"; fi
        done
    done
}

build_libraries() {
    local work="$cache_root/.work-$key"
    rm -rf "$work" "$prefix"
    mkdir -p "$work" "$prefix"

    step "fetching the sources of qpdf $qpdf_version and libjpeg-turbo $jpeg_version"
    (cd "$work" && "$here/scripts/apt-source.sh" "qpdf=$qpdf_version" "libjpeg-turbo=$jpeg_version")
    keep_licences "$work"

    local cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib)

    step "building libjpeg-turbo"
    cmake -S "$work"/libjpeg-turbo-*/ -B "$work/jpeg" "${cross[@]}" -DENABLE_SHARED=OFF \
        -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON >/dev/null
    cmake --build "$work/jpeg" -j "$jobs" --target jpeg-static >/dev/null
    mkdir -p "$prefix/include" "$prefix/lib"
    cp "$work/jpeg/libjpeg.a" "$prefix/lib/"
    cp "$work/jpeg/jconfig.h" "$work"/libjpeg-turbo-*/{jpeglib.h,jmorecfg.h,jerror.h} "$prefix/include/"

    step "building GoogleTest"
    cmake -S /usr/src/googletest -B "$work/gtest" "${cross[@]}" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$work/gtest" -j "$jobs" >/dev/null
    cmake --install "$work/gtest" >/dev/null

    step "building libqpdf"
    local qpdf_source
    qpdf_source="$(echo "$work"/qpdf-*/)"
    mkdir -p "$prefix/sources"
    patch_qpdf "$qpdf_source" "$prefix/sources/qpdf.patch"
    cmake -S "$qpdf_source" -B "$work/qpdf" "${cross[@]}" -DBUILD_SHARED_LIBS=OFF \
        -DBUILD_STATIC_LIBS=ON -DREQUIRE_CRYPTO_NATIVE=ON -DUSE_IMPLICIT_CRYPTO=OFF \
        -DBUILD_DOC=OFF -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/qpdf" -j "$jobs" --target libqpdf >/dev/null
    find "$work/qpdf" -name 'libqpdf*.a' -exec cp {} "$prefix/lib/libqpdf.a" \;
    cp -r "$qpdf_source/include/qpdf" "$prefix/include/"
    # A static libqpdf brings its own libraries along.
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/libqpdf.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: libqpdf
Description: PDF transformation library (static, for 64-bit Windows)
Version: ${qpdf_version%%-*}
Libs: -L\${libdir} -lqpdf -ljpeg -lz -ladvapi32
Cflags: -I\${includedir}
EOF
    touch "$prefix/complete"
    rm -rf "$work"
}

mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$prefix/complete" ]; then
    step "libraries from $prefix"
    # Folders made before the licence texts were kept get them now.
    if [ ! -d "$prefix/licenses" ]; then
        step "fetching the libraries' licence texts"
        licence_work="$(mktemp -d)"
        (cd "$licence_work" && "$here/scripts/apt-source.sh" "qpdf=$qpdf_version" \
            "libjpeg-turbo=$jpeg_version")
        keep_licences "$licence_work"
        rm -rf "$licence_work"
    fi
else
    step "building the libraries into $prefix"
    build_libraries
    step "libraries built"
fi
flock -u 9
[ "${TANDREL_WINDOWS_DEPS_ONLY:-}" = "1" ] && exit 0

# The window program comes along when Qt for Windows has been built (scripts/windows-qt.sh,
# run by scripts/windows-package.sh); it is never built here, being the half-hour step.
targets=(${TANDREL_WINDOWS_TARGETS:-tandrel-merge core_tests make_seeds})
app=(-DTANDREL_BUILD_APP=OFF)
qt_prefix=""
if qt_prefix="$("$here/scripts/windows-qt.sh" --cached 2>/dev/null)"; then
    export TANDREL_WINDOWS_QT_PREFIX="$qt_prefix"
    app=(-DTANDREL_BUILD_APP=ON -DQT_HOST_PATH=/usr
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    targets+=(tandrel)
    # The page renderer comes along where poppler for Windows has been built on that Qt
    # (scripts/windows-poppler.sh, run by scripts/windows-package.sh); without it the window
    # shows blank sheets where the pages would be.
    if poppler_prefix="$("$here/scripts/windows-poppler.sh" --cached 2>/dev/null)"; then
        qt_prefix="$qt_prefix;$poppler_prefix"
        export TANDREL_WINDOWS_QT_PREFIX="$qt_prefix"
        targets+=(tandrel-render)
    fi
fi
step "building ${targets[*]} in $build"
# A build folder configured on other library folders (an older recipe) keeps finding them
# through its cache: it starts afresh instead.
prefixes="$prefix${qt_prefix:+;$qt_prefix}"
if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$build/.library-folders" 2>/dev/null)" != "$prefixes" ]; then
    step "the libraries changed: configuring $build afresh"
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
mkdir -p "$build"
echo "$prefixes" >"$build/.library-folders"
# Linked statically (libstdc++, winpthread, Qt and all): the programs run without DLLs beside
# them. Optimised as the Linux build is (-O2; GCC 12 warns wrongly about string copies at
# -O3), without its debugging information, which would only slow the static link.
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DTANDREL_WERROR=ON "${app[@]}" -DCMAKE_EXE_LINKER_FLAGS=-static \
    -DCMAKE_PREFIX_PATH="$prefix${qt_prefix:+;$qt_prefix}" >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
[ "${TANDREL_WINDOWS_BUILD_ONLY:-}" = "1" ] && exit 0

# Wine, in a prefix of the build's own, without the prompts for its Mono and Gecko.
wine=/usr/lib/wine/wine64
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    step "making the Wine prefix"
    # wineboot's status is no guide (a 64-bit-only Wine reports the missing 32-bit part);
    # the prefix's registry tells whether it was made.
    "$wine" wineboot --init >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "windows: Wine could not make its prefix in $WINEPREFIX" >&2
        exit 1
    fi
fi
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine shows every name that starts with a dot as hidden; Windows hides only what carries the
# attribute. Told to show them, Wine reports the attribute as Windows would, so the tests see
# whether the merge really hides the file it is writing.
"$wine" reg add 'HKCU\Software\Wine' /v ShowDotFiles /t REG_SZ /d Y /f >/dev/null

step "running the core tests under Wine"
rm -f "$build/core_tests.xml"
status=0
(cd "$build" && "$wine" bin/core_tests.exe --gtest_output=xml:core_tests.xml \
    ${TANDREL_WINDOWS_TEST_FILTER:+--gtest_filter="$TANDREL_WINDOWS_TEST_FILTER"}) || status=$?
# A program that overflows its stack under Wine can end with status 0 before it reports: only
# the report written at the end of the run tells that every test ran.
if [ "$status" -ne 0 ] || [ ! -f "$build/core_tests.xml" ]; then
    echo "windows: the core tests failed under Wine (status $status; the last test started" \
        "above did not finish if no summary follows it)" >&2
    exit 1
fi

# The merges are judged against the Linux build's tandrel-merge: which odd files the engine
# refuses is known only to the engine, so a refusal under Wine is right when Linux refuses the
# same file. The work tree's build/ serves (scripts/test.sh has just built it; anything newer
# is built here); without one, the Linux engine alone is built beside the Windows build, once.
if [ -z "${TANDREL_LINUX_MERGE:-}" ]; then
    linux_build="$here/build"
    if [ ! -f "$linux_build/CMakeCache.txt" ]; then
        linux_build="$build/linux"
        step "configuring the Linux tandrel-merge in $linux_build, to compare the merges with"
        "$here/scripts/apt-install.sh" windows build-essential cmake pkg-config libqpdf-dev
        cmake -S "$here" -B "$linux_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTANDREL_WERROR=ON -DTANDREL_BUILD_APP=OFF -DTANDREL_BUILD_TESTS=OFF >/dev/null
    fi
    step "building the Linux tandrel-merge in $linux_build"
    cmake --build "$linux_build" -j "$jobs" --target tandrel-merge
    export TANDREL_LINUX_MERGE="$linux_build/cli/tandrel-merge"
fi

step "merging with tandrel-merge.exe under Wine"
"$here/scripts/windows-merges.sh" "$build"
step "done"
