#!/usr/bin/env bash
# The core's include rule: names/ includes nothing of os/ or pdf/, os/ nothing of pdf/, and
# nothing in core/ includes Qt. Within os/, each platform's folder (posix/, windows/) is
# included only from itself: the shared files and the other platform never see it. Prints
# each include against the grain and fails on any.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bad=$(
    grep -rHnE '#include "core/(os|pdf)/' core/names || true
    grep -rHnE '#include "core/pdf/' core/os || true
    grep -rHnE '#include <Q[A-Za-z]*(/|>)' core || true
    for platform in posix windows; do
        grep -rHnE "#include \"core/os/$platform/" core --exclude-dir="$platform" || true
    done
)
if [ -n "$bad" ]; then
    echo "core layers: includes against the rule (names <- os <- pdf, no Qt, each platform's"
    echo "files included only by that platform's):"
    echo "$bad"
    exit 1
fi
echo "core layers: every include follows the rule"
