#!/usr/bin/env bash
# Sets everything up, then builds with warnings as errors, checks the C++ layout and runs
# every test in build/ (the Windows compile check among them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen

"$here/scripts/setup.sh" "$here/build" -DTANDREL_WERROR=ON
"$here/scripts/check-format.sh"
(cd "$here/build" && ctest --output-on-failure -j "$(nproc)")

# Installing the Debian package changes the system, so only CI (or whoever asks) does it.
if [ "${CI:-}" = "true" ] || [ "${TANDREL_PACKAGE_TEST:-}" = "1" ]; then
    "$here/scripts/package-test.sh"
fi
