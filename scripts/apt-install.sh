#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing (without recommendations),
# saying so under the caller's name:
#   scripts/apt-install.sh CALLER PACKAGE ...
# Waits up to a quarter of an hour for another apt run to let go of its lock.
set -euo pipefail
caller="$1"
shift
missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "$caller: installing ${missing[*]}" >&2
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
