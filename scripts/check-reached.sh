#!/usr/bin/env bash
# Fails for every special case marked with reached("...") in core/ that the test run logged in
# LOG (the file TANDREL_REACHED named while the tests ran) does not hold.
# Usage: scripts/check-reached.sh LOG
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
log="${1:?usage: check-reached.sh LOG}"
markers=$(grep -rhoE 'reached\("[^"]+"\)' "$here/core" --include='*.cpp' |
    sed -E 's/reached\("(.*)"\)/\1/' | sort -u)
missing=$(comm -23 <(echo "$markers") <(sort -u "$log" 2>/dev/null || true))
if [ -n "$missing" ]; then
    echo "reached: no test reached these special cases:"
    echo "$missing" | sed 's/^/  /'
    exit 1
fi
echo "reached: every marked special case was reached ($(echo "$markers" | wc -l))"
