#!/usr/bin/env bash
# Installs what Tandrel needs from Debian's archive (when missing), then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libqpdf-dev
    qt6-tools-dev qt6-l10n-tools
    libgtest-dev
    qpdf poppler-utils
    fusefat dosfstools libfuse3-dev fuse3 strace
    desktop-file-utils appstream
    fonts-dejavu-core fonts-liberation2
    xdg-utils
    clang-format-14 g++-mingw-w64-x86-64-posix
    xvfb xdotool locales
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
