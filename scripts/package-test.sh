#!/usr/bin/env bash
# Builds the Debian package, installs it, runs both programs from PATH, and removes it again.
# Needs root (or sudo): it installs into the system. Run after scripts/setup.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
build="$here/build"

if dpkg-query -W -f='${Status}' tandrel 2>/dev/null | grep -q "install ok installed"; then
    echo "package test: tandrel is already installed here; not touching it" >&2
    exit 0
fi

(cd "$build" && rm -f tandrel_*.deb && cpack -G DEB >/dev/null)
deb="$(ls "$build"/tandrel_*.deb)"
work="$(mktemp -d)"
cleanup() {
    $sudo apt-get remove -y -qq tandrel >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
test "$(readlink -f "$(command -v tandrel)")" = /usr/lib/tandrel/tandrel
test -f /usr/lib/tandrel/assets/vantro-solmek.png
test -x /usr/lib/tandrel/tandrel-render
dpkg-query -W -f='${Depends}' tandrel | grep -q libpoppler-qt6
test -f /usr/share/icons/hicolor/256x256/apps/com.vantrosolmek.tandrel.png
grep -q '^License: GPL-3+$' /usr/share/doc/tandrel/copyright

cp "$here/assets/vantro-solmek.png" "$work/not-a-pdf.png"
printf '%%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >> endobj\ntrailer << /Root 1 0 R >>\n%%%%EOF\n' >"$work/a.pdf"
cp "$work/a.pdf" "$work/b.pdf"

# The window starts and keeps running until it is stopped.
status=0
HOME="$work" QT_QPA_PLATFORM=offscreen timeout 5 tandrel "$work/a.pdf" "$work/b.pdf" || status=$?
if [ "$status" -ne 124 ]; then
    echo "package test: tandrel exited with status $status instead of running" >&2
    exit 1
fi

tandrel-merge "$work/out.pdf" "$work/a.pdf" "$work/b.pdf"
test "$(pdfinfo "$work/out.pdf" | awk '/^Pages:/ {print $2}')" = 2
if tandrel-merge "$work/out.pdf" "$work/a.pdf" "$work/b.pdf" 2>/dev/null; then
    echo "package test: tandrel-merge replaced an existing file" >&2
    exit 1
fi

$sudo apt-get remove -y -qq tandrel >/dev/null
test ! -e /usr/lib/tandrel
test ! -e /usr/bin/tandrel
echo "package test: installed, ran and removed $(basename "$deb")"
