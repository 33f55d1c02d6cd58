#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
set -euo pipefail
data="$1"
desktop-file-validate "$data/com.vantrosolmek.tandrel.desktop"
appstreamcli validate --no-net "$data/com.vantrosolmek.tandrel.metainfo.xml"
