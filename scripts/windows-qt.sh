#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static, Widgets only) from Debian's qt6-base source package,
# once, into the cache folder the other Windows libraries live in:
# $TANDREL_WINDOWS_CACHE (default /var/cache/tandrel-windows)/<key>, where the key names the
# Qt version, the compiler and the recipe number below. Prints the folder on its last line.
#
# Debian's own Qt (the same version, 6.4) is the host side: moc, rcc and uic come from it, so
# Qt's build tools are not built for Windows. The build takes about half an hour on two idle
# cores; later runs find the folder complete and return at once.
#
# scripts/windows-qt.sh --cached only prints the folder, and fails when Qt for Windows has not
# been built (nothing is installed or built then).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/windows-patches.sh"
cache_root="${TANDREL_WINDOWS_CACHE:-/var/cache/tandrel-windows}"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
jobs="${TANDREL_WINDOWS_JOBS:-$(nproc)}"

step_start=$SECONDS
step() {
    echo "windows-qt: $* (after $((SECONDS - step_start)) s)" >&2
}

prefix_of() {
    local qt_version gcc_version key
    # The source package of the host's Qt, so that host tools and target libraries match.
    qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
    gcc_version="$(x86_64-w64-mingw32-gcc-posix -dumpfullversion)"
    # Raise the recipe number when the way Qt is built changes.
    key="qt-r2-qt6-base_${qt_version}-gcc_${gcc_version}"
    echo "$cache_root/${key//[^A-Za-z0-9._+-]/_}"
}

if [ "${1:-}" = "--cached" ]; then
    prefix="$(prefix_of 2>/dev/null)" && [ -f "$prefix/complete" ] && echo "$prefix"
    exit
fi

# The host Qt (its tools and CMake files) and the cross compilers.
packages=(qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    mingw-w64-tools dpkg-dev cmake ninja-build)
"$here/scripts/apt-install.sh" windows-qt "${packages[@]}"

qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
prefix="$(prefix_of)"
key="${prefix##*/}"

build_qt() {
    local work="$cache_root/.work-$key"
    rm -rf "$work" "$prefix"
    mkdir -p "$work" "$prefix"

    step "fetching the sources of qt6-base $qt_version"
    (cd "$work" && "$here/scripts/apt-source.sh" "qt6-base=$qt_version")
    local source
    source="$(echo "$work"/qt6-base-*/)"
    mkdir -p "$prefix/sources"
    patch_qt6_base "$source" "$prefix/sources/qt6-base.patch"

    # Static, Widgets and what it needs only. tabletevent is off because Debian's source
    # leaves out the Wintab headers; zlib is Qt's own copy so that nothing outside is linked.
    step "configuring Qt for Windows"
    cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
        -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_opengl=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        exit 1
    }
    step "building Qt for Windows (about half an hour on two cores)"
    cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log" >&2
        exit 1
    }
    cmake --install "$work/build" >/dev/null
    # Qt's licence texts travel with the programs built on it.
    mkdir -p "$prefix/licenses"
    cp "$source/debian/copyright" "$prefix/licenses/qt6-base-copyright.txt"
    cp "$source"/LICENSES/*.txt "$prefix/licenses/"
    touch "$prefix/complete"
    rm -rf "$work"
}

mkdir -p "$cache_root"
exec 8>"$cache_root/.lock-qt"
flock 8
if [ -f "$prefix/complete" ]; then
    step "Qt for Windows from $prefix"
else
    step "building Qt for Windows into $prefix"
    build_qt
    step "Qt for Windows built"
fi
flock -u 8
echo "$prefix"
