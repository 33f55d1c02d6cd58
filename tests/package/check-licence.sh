#!/usr/bin/env bash
# Every place that states Tandrel's licence states the same one, GPL 3 or later: the licence
# text in the source tree, the Debian copyright file, the AppStream metadata in DATA-DIR and
# the Windows package, which must carry the text and the source.
set -euo pipefail
source_dir="$1"
data="$2"
status=0
fail() {
    echo "$*" >&2
    status=1
}
head -n 2 "$source_dir/LICENSE" | grep -q -F "GNU GENERAL PUBLIC LICENSE" &&
    grep -q -F "Version 3, 29 June 2007" "$source_dir/LICENSE" ||
    fail "LICENSE: not the text of the GNU GPL version 3"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
    cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 ||
        fail "LICENSE: differs from /usr/share/common-licenses/GPL-3"
fi
grep -q -x -F "License: GPL-3+" "$source_dir/data/copyright" ||
    fail "data/copyright: no GPL-3+ licence paragraph"
grep -q -F "either version 3 of the License, or" "$source_dir/data/copyright" ||
    fail "data/copyright: the licence paragraph lacks the \"or any later version\" grant"
grep -q -F "<project_license>GPL-3.0-or-later</project_license>" \
    "$data/com.vantrosolmek.tandrel.metainfo.xml" ||
    fail "metainfo: project_license is not GPL-3.0-or-later"
grep -q -F '"$here/LICENSE" >"$stage/LICENSE.txt"' "$source_dir/scripts/windows-package.sh" ||
    fail "windows-package.sh: the licence text is not packed"
grep -q -F 'git -C "$here" archive' "$source_dir/scripts/windows-package.sh" ||
    fail "windows-package.sh: no source archive is packed"
exit $status
