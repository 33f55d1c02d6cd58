#!/usr/bin/env bash
# The core's include rule: names/ includes nothing of os/ or pdf/, os/ nothing of pdf/, and
# nothing in core/ includes Qt. Prints each include against the grain and fails on any.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bad=$(
    grep -HnE '#include "core/(os|pdf)/' core/names/* || true
    grep -HnE '#include "core/pdf/' core/os/* || true
    grep -HnE '#include <Q[A-Za-z]*(/|>)' core/*/* || true
)
if [ -n "$bad" ]; then
    echo "core layers: includes against the rule (names <- os <- pdf, no Qt):"
    echo "$bad"
    exit 1
fi
echo "core layers: every include follows the rule"
