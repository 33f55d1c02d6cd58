#!/usr/bin/env bash
# Sets everything up, then builds with warnings as errors, checks the C++ layout and runs
# every test in build/, compiles the window's sources for Windows, builds the engine for
# Windows and tests it under Wine in build-windows/ (with the window and its installer where
# Qt for Windows is cached), then runs the tests again under the sanitizers in build-asan/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen

"$here/scripts/setup.sh" "$here/build" -DTANDREL_WERROR=ON
"$here/scripts/check-format.sh"
# Every special case marked in the core (reached("...")) must be reached by some test.
reached_log="$here/build/reached.log"
rm -f "$reached_log"
(cd "$here/build" && TANDREL_REACHED="$reached_log" ctest --output-on-failure -j "$(nproc)")
"$here/scripts/check-reached.sh" "$reached_log"

# Our sources compiled for 64-bit Windows against Debian's qpdf and Qt headers, nothing
# linked: it proves the Windows branches compile. The Windows build below compiles the engine
# and tandrel-merge for real, but the window only where Qt for Windows is cached (never in
# CI), so beside it app/ alone is checked here; without it, every folder. Not a ctest entry:
# it is minutes of compiling, which a busy machine stretched past the entry's time limit.
if [ "${TANDREL_WINDOWS:-1}" != "0" ]; then
    "$here/scripts/check-windows-compile.sh" "$here/build" app
else
    "$here/scripts/check-windows-compile.sh" "$here/build"
fi

# The engine and tandrel-merge for 64-bit Windows, cross-built and run under Wine: the core
# tests and merges checked with qpdf, beside the Linux build's (docs/windows.md). The static
# libraries it needs are built once and kept outside the tree. TANDREL_WINDOWS=0 leaves it out.
if [ "${TANDREL_WINDOWS:-1}" != "0" ]; then
    "$here/scripts/windows-build.sh" "$here/build-windows"
    # The window program and its installer under Wine, where Qt for Windows has been built
    # (scripts/windows-package.sh); it says so and skips otherwise, since CI does not spend
    # the half hour that Qt takes.
    "$here/scripts/windows-window-test.sh" "$here/build-windows"
fi

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer. The checks of data
# files run no code of ours, so the plain build's run covers them.
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANDREL_WERROR=ON \
    -DTANDREL_SANITIZE=ON >/dev/null
cmake --build "$here/build-asan" -j "$(nproc)"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
(cd "$here/build-asan" && ctest --output-on-failure -j "$(nproc)" \
    -E '^(desktop_files_valid|data_files_carry_the_version)$')

# Installing the Debian package changes the system, so only CI (or whoever asks) does it.
if [ "${CI:-}" = "true" ] || [ "${TANDREL_PACKAGE_TEST:-}" = "1" ]; then
    "$here/scripts/package-test.sh"
fi
