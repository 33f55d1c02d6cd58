#!/usr/bin/env bash
# The man pages and the AppStream metadata in DATA-DIR name VERSION, the project's version.
set -euo pipefail
version="$1"
data="$2"
status=0
for page in tandrel.1 tandrel-merge.1; do
    head -n 1 "$data/$page" | grep -q -F "\"Tandrel $version\"" ||
        { echo "$page: no \"Tandrel $version\" in its title line" >&2; status=1; }
done
grep -q -F "<release version=\"$version\" date=\"" "$data/com.vantrosolmek.tandrel.metainfo.xml" ||
    { echo "metainfo: no release entry for $version" >&2; status=1; }
exit $status
