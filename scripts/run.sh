#!/usr/bin/env bash
# Sets everything up, then starts Tandrel with any PDF paths given.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/app/tandrel" "$@"
