#!/usr/bin/env bash
# Fails when a C++ file of the repository is not as clang-format 14 (Debian 12's) lays it out
# under .clang-format. To fix a file: clang-format-14 -i FILE
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
formatter="${CLANG_FORMAT:-clang-format-14}"
if ! command -v "$formatter" >/dev/null; then
    echo "format check: $formatter is missing (Debian package clang-format-14;" \
        "scripts/setup.sh installs it)" >&2
    exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) \
        -type f -print0)
fi

unformatted=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    "$formatter" --style=file "$file" | cmp -s - "$file" || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "format check: not formatted with $formatter -i:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format check: ${#files[@]} C++ files formatted"
