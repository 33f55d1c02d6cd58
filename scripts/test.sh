#!/usr/bin/env bash
# Sets everything up, then builds with warnings as errors and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build" -DTANDREL_WERROR=ON
cd "$here/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)"

# Installing the Debian package changes the system, so only CI (or whoever asks) does it.
if [ "${CI:-}" = "true" ] || [ "${TANDREL_PACKAGE_TEST:-}" = "1" ]; then
    "$here/scripts/package-test.sh"
fi
