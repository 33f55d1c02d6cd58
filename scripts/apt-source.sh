#!/usr/bin/env bash
# Fetches and unpacks Debian source packages into the current folder:
#   scripts/apt-source.sh PACKAGE=VERSION ...
# Without source lines in the machine's apt setup, they are made from its package lines in a
# private apt setup of our own (in a temporary folder, removed afterwards).
set -euo pipefail
apt=()
if [ -z "$(apt-cache showsrc "${1%%=*}" 2>/dev/null)" ]; then
    conf="$(mktemp -d)"
    trap 'rm -rf "$conf"' EXIT
    mkdir -p "$conf/sources.list.d" "$conf/lists/partial"
    : >"$conf/sources.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$conf/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$conf/sources.list.d/${file##*/}"
    done
    apt=(-o "Dir::Etc::SourceList=$conf/sources.list" -o "Dir::Etc::SourceParts=$conf/sources.list.d"
        -o "Dir::State::Lists=$conf/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
    # Some other repository may have no sources; Debian's must.
    apt-get "${apt[@]}" update -qq || true
fi
apt-get "${apt[@]}" source -qq "$@" >/dev/null
