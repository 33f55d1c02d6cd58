#!/usr/bin/env bash
# Tests the Windows window program and its installer under Wine, on a virtual X display:
#   scripts/windows-window-test.sh [BUILD-DIR]      (default: build-windows in the work tree)
#
# Skips (status 0, with the reason) when Qt for Windows is not in the cache: building it takes
# half an hour, which the test run does not spend (scripts/windows-qt.sh or
# scripts/windows-package.sh builds it). Otherwise it packs the programs
# (scripts/windows-package.sh) and, in a fresh Wine prefix of its own:
#  1. installs with the installer, silently (/S), and checks the files, the Start-menu and
#     Send-to shortcuts and the registry entries ("Open with" for .pdf, never its default);
#     talks to the installed page renderer as the window does: its pictures (a Unicode path,
#     a turned page) must match pdftoppm's, a damaged file must not end it
#     (scripts/windows-render-check.py);
#  2. starts tandrel.exe with two PDFs and, a third time, the first one named in other letter
#     case with forward slashes (the duplicate must be dropped); the window must have started
#     its page renderer; takes a screenshot (the rows show the pages); merges
#     with the keyboard (xdotool) into the save folder, which must be the user's Documents;
#     the merged file must pass qpdf --check and hold the pages of the two files;
#  3. asks the completion dialog to open the folder and records what Wine starts for it;
#  4. types a name Windows reserves into the filename field: the merge must be refused and
#     nothing written;
#  5. starts the program through the Send-to shortcut with two PDFs and merges again;
#  6. uninstalls silently while tandrel.exe runs: the files and the Apps entry must stay;
#  7. installs again into another folder: the first copy must be gone, the Apps entry must name
#     the new folder;
#  8. uninstalls silently and checks that no file and no registry key of the program is left,
#     and that a file of the user's in the install folder stays.
# TANDREL_WINDOWS_SCREENSHOT=FILE.png copies the screenshot there (docs/windows-main-window.png).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build-windows}")"

if ! "$here/scripts/windows-qt.sh" --cached >/dev/null; then
    echo "windows-window: SKIPPED: Qt for Windows is not in the cache" \
        "(scripts/windows-package.sh builds it once, in about half an hour)"
    exit 0
fi

"$here/scripts/apt-install.sh" windows-window xvfb xdotool openbox x11-utils imagemagick ghostscript \
    qpdf wine64 poppler-utils python3

"$here/scripts/windows-package.sh" "$build" >/dev/null
setup="$(echo "$build"/package/Tandrel-*-windows-x64-setup.exe)"

work="$build/window-test"
rm -rf "$work"
mkdir -p "$work/home"
failures=0
fail() {
    echo "windows-window: FAILED: $*" >&2
    failures=$((failures + 1))
}
note() {
    echo "windows-window: $*"
}

# A display of our own, with a window manager (openbox) so that windows get focus and
# Alt+F4 as on a desktop.
display=""
for number in $(seq 90 130); do
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
        display=":$number"
        break
    fi
done
Xvfb "$display" -screen 0 1280x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# Wine's own prefix and home, so nothing of the machine's is read or changed; no Mono or Gecko
# prompts, no menu entries on the Linux side for the Start-menu shortcut.
export HOME="$work/home" WINEPREFIX="$work/wine" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
openbox_pid=""
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.2
done
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!

"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w
user="$(ls "$WINEPREFIX/drive_c/users" | grep -v '^Public$' | head -n 1)"
profile="$WINEPREFIX/drive_c/users/$user"
note "Wine prefix ready; Windows user profile C:\\users\\$user"

# Waits until every Windows process of the prefix has ended; what is still running after two
# minutes (a window nobody closed) is named and ended.
wine_wait() {
    if ! timeout 120 "$wineserver" -w; then
        fail "Windows processes still running: $(ps -eo args | grep -i -E '\.exe' | grep -v grep |
            tr '\n' ';')"
        "$wineserver" -k || true
    fi
}
# Waits (up to 60 s) for a window whose title matches, and prints its id.
wait_window() {
    local id
    for _ in $(seq 120); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.5
    done
    return 1
}
# Waits (up to 60 s) until a command succeeds.
wait_for() {
    for _ in $(seq 120); do
        "$@" && return 0
        sleep 0.5
    done
    return 1
}
# Every registry value and key of the user that names the program.
user_registry() {
    grep -i -E 'tandrel' "$WINEPREFIX/user.reg" || true
}
files_of_profile() {
    (cd "$profile" && find . -path ./Temp -prune -o -print | LC_ALL=C sort)
}

# The PDFs: two pages and three pages, one with a non-ASCII name. Each page has a coloured
# block below its title, a different colour per file, so that pictures of the pages are told
# apart from blank sheets and from each other (the red's blue is 10, a byte the render check
# wants in its pictures).
mkdir -p "$WINEPREFIX/drive_c/pdfs"
make_pdf() {
    local pages="$1" out="$2" page
    {
        echo "%!PS"
        for page in $(seq "$pages"); do
            echo "/Helvetica findfont 36 scalefont setfont 72 700 moveto ($3 $page) show"
            echo "$4 setrgbcolor 72 72 468 560 rectfill showpage"
        done
    } | gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=pdfwrite -sOutputFile="$out" -
}
make_pdf 2 "$WINEPREFIX/drive_c/pdfs/Report März.pdf" "Report page" "0.85 0.3 0.04"
make_pdf 3 "$WINEPREFIX/drive_c/pdfs/Appendix.pdf" "Appendix page" "0.2 0.45 0.8"
first='C:\pdfs\Report März.pdf'
second='C:\pdfs\Appendix.pdf'
first_other_form='c:/PDFS/report märz.PDF'


# What the program's own actions should leave alone: the profile before the installer runs.
files_of_profile >"$work/profile-before.txt"
user_registry >"$work/registry-before.txt"

note "1. installing silently: $(basename "$setup")"
"$wine" "$setup" /S
wine_wait
install_dir="$profile/AppData/Local/Programs/Tandrel"
start_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tandrel.lnk"
send_to="$profile/AppData/Roaming/Microsoft/Windows/SendTo/Tandrel.lnk"
for file in "$install_dir/tandrel.exe" "$install_dir/tandrel-merge.exe" "$install_dir/uninstall.exe" \
    "$install_dir/README.txt" "$install_dir/assets/vantro-solmek.png" "$start_menu" "$send_to"; do
    [ -f "$file" ] || fail "the installer did not make ${file#"$WINEPREFIX/"}"
done
[ -n "$(ls "$install_dir/licenses" 2>/dev/null)" ] || fail "the installer did not copy the licence texts"
reg_query() {
    "$wine" reg query "$@" 2>/dev/null | tr -d '\r'
}
reg_query 'HKCU\Software\Classes\.pdf\OpenWithProgids' | grep -q 'Tandrel.PDF' ||
    fail "Tandrel is not offered under Open with for .pdf"
reg_query 'HKCU\Software\Classes\Tandrel.PDF\shell\open\command' | grep -q -F 'tandrel.exe" "%1"' ||
    fail "the Open-with command is not registered"
if reg_query 'HKCU\Software\Classes\.pdf' /ve | grep -q -i tandrel; then
    fail "the installer made Tandrel the default program for PDFs"
fi
reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tandrel' >"$work/uninstall-entry.txt"
grep -q 'DisplayVersion.*[0-9]' "$work/uninstall-entry.txt" ||
    fail "no uninstall entry with the version"
note "   installed into C:\\users\\$user\\AppData\\Local\\Programs\\Tandrel; $(grep -c . <<<"$(user_registry)") registry lines name it"

# The page renderer, as the window drives it: the second page of the Unicode-named file, the
# first page of the appendix turned a quarter (its /Rotate), a damaged file, and a page after
# it from the same process; then a page whose link starts a chain of 10,000 GoTo actions,
# which poppler follows by recursion (drawn on Linux in its 8 MB of stack; Windows gives 1 MB
# unless the program asks for more), one of 30,000, which overflows poppler's stack on Linux
# too, and a page from the renderer started again.
pdfs="$WINEPREFIX/drive_c/pdfs"
qpdf --rotate=+90:1 "$pdfs/Appendix.pdf" "$pdfs/Appendix turned.pdf"
head -c 400 "$pdfs/Appendix.pdf" >"$pdfs/Damaged.pdf"
write_chain() { # PDF ACTIONS
    python3 - "$1" "$2" <<'EOF'
import sys
actions = int(sys.argv[2])
objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R] >>",
           b"<< /Type /Annot /Subtype /Link /Rect [0 0 9 9] /A 5 0 R >>"]
for k in range(actions):
    next_action = b" /Next %d 0 R" % (6 + k) if k + 1 < actions else b""
    objects.append(b"<< /S /GoTo /D [3 0 R /Fit]" + next_action + b" >>")
out = bytearray(b"%PDF-1.7\n")
offsets = []
for number, body in enumerate(objects, start=1):
    offsets.append(len(out))
    out += b"%d 0 obj\n%s\nendobj\n" % (number, body)
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
open(sys.argv[1], "wb").write(out)
EOF
}
write_chain "$pdfs/Long chain.pdf" 10000
write_chain "$pdfs/Chain.pdf" 30000
if [ -f "$install_dir/tandrel-render.exe" ]; then
    # A renderer that misreads a frame waits for bytes that never come: the time limit ends
    # that (four small pages take seconds).
    timeout 600 python3 "$here/scripts/windows-render-check.py" "$wine" "$install_dir/tandrel-render.exe" -- \
        "$first|$pdfs/Report März.pdf|1|90|120|rendered" \
        'C:\pdfs\Appendix turned.pdf|'"$pdfs/Appendix turned.pdf"'|0|266|266|rendered' \
        'C:\pdfs\Damaged.pdf|'"$pdfs/Damaged.pdf"'|0|90|120|unreadable' \
        "$second|$pdfs/Appendix.pdf|2|300|400|rendered" \
        'C:\pdfs\Long chain.pdf|'"$pdfs/Long chain.pdf"'|0|90|120|rendered' \
        'C:\pdfs\Chain.pdf|'"$pdfs/Chain.pdf"'|0|90|120|ends' \
        "$first|$pdfs/Report März.pdf|0|90|120|rendered" >"$work/render-check.txt" 2>&1 ||
        fail "the page renderer under Wine: $(grep -v '^ok' "$work/render-check.txt" | tr '\n' ' ')"
    sed 's/^/   renderer: /' "$work/render-check.txt"
else
    fail "the installer did not install tandrel-render.exe"
fi
rm -f "$pdfs/Appendix turned.pdf" "$pdfs/Damaged.pdf" "$pdfs/Long chain.pdf" "$pdfs/Chain.pdf"

documents="$profile/Documents"
merged_files() {
    find -L "$documents/" -maxdepth 1 -name '*.pdf' | LC_ALL=C sort
}
# The merged file a merge leaves in Documents (the one file that was not there before).
check_merge() {
    local before="$1" pages="$2" file
    file="$(comm -13 "$before" <(merged_files))"
    if [ "$(grep -c . <<<"$file")" -ne 1 ]; then
        fail "expected one new file in Documents, found: ${file:-none}"
        return
    fi
    if ! qpdf --check "$file" >"$work/check.txt" 2>&1; then
        fail "${file##*/} does not pass qpdf --check: $(tail -n 2 "$work/check.txt")"
    elif [ "$(qpdf --show-npages "$file")" != "$pages" ]; then
        fail "${file##*/} has $(qpdf --show-npages "$file") pages, not $pages"
    else
        note "   merged into Documents\\${file##*/}: $pages pages, passes qpdf --check"
    fi
}
# Clicks at a point given from the window's corner: the layout keeps the save card and the
# merge button at fixed distances from the bottom edge whatever the window's size.
click_at() {
    local window="$1" x="$2" y="$3"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
# How many pixels of an image have the red of Report März.pdf's blocks.
red_pixels() {
    convert "$1" -alpha off -fuzz 3% -fill black +opaque 'rgb(217,76,10)' \
        -fill white -opaque 'rgb(217,76,10)' -format '%[fx:round(mean*w*h)]' info:
}
window_size() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$WIDTH $HEIGHT"
}
merge_in_window() {
    local window="$1" width height
    read -r width height < <(window_size "$window")
    click_at "$window" $((width - 130)) $((height - 42))
}
close_window() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
}
wait_gone() {
    wait_for bash -c "! kill -0 $1 2>/dev/null"
}

note "2. starting tandrel.exe with $first, $second and $first_other_form"
merged_files >"$work/documents-before.txt"
(cd "$work" && "$wine" "$install_dir/tandrel.exe" "$first" "$second" "$first_other_form" \
    >"$work/tandrel-1.log" 2>&1) &
app=$!
if ! window="$(wait_window '^Tandrel$')"; then
    fail "the window did not appear"
else
    # The check run of three small files, and the pictures of their first pages.
    sleep 4
    if ! wait_for bash -c "pgrep -f 'tandrel-render\\.exe' >/dev/null"; then
        fail "the window did not start its page renderer"
    fi
    read -r width height < <(window_size "$window")
    note "   the window is ${width} x ${height}"
    import -window "$window" "$work/main-window.png"
    if [ -n "${TANDREL_WINDOWS_SCREENSHOT:-}" ]; then
        cp "$work/main-window.png" "$TANDREL_WINDOWS_SCREENSHOT"
    fi
    # The list has the keyboard after an add, on the first new row: F2 opens the page picker
    # on Report März.pdf, whose two pictures must show their red blocks (about 6,000 pixels
    # each at 100 %); Escape leaves it unchanged.
    xdotool windowactivate --sync "$window" key --clearmodifiers F2
    if picker="$(wait_window '^Choose pages$')"; then
        red=0
        for _ in $(seq 60); do
            import -window "$picker" "$work/page-picker.png"
            red="$(red_pixels "$work/page-picker.png")"
            [ "$red" -gt 9000 ] && break
            sleep 1
        done
        if [ "$red" -gt 9000 ]; then
            note "   the page picker shows both pages ($red red pixels; page-picker.png)"
        else
            fail "the page picker shows no pictures of the pages (page-picker.png)"
        fi
        xdotool windowactivate --sync "$picker" key --clearmodifiers Escape
        wait_for bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Choose pages\$')\" ]" ||
            fail "the page picker did not close on Escape"
    else
        fail "F2 did not open the page picker"
    fi
    merge_in_window "$window"
    if dialog="$(wait_window '^Merge complete$')"; then
        import -window "$dialog" "$work/completion-dialog.png"
        # Two files, five pages: the third path named the first file again.
        check_merge "$work/documents-before.txt" 5

        note "3. Open File Location in the completion dialog"
        xwininfo -root -children >"$work/windows-before.txt"
        ps -eo pid,args >"$work/processes-before.txt"
        xdotool windowactivate --sync "$dialog" key --clearmodifiers Tab Tab space
        sleep 4
        ps -eo pid,args >"$work/processes-after.txt"
        xwininfo -root -children >"$work/windows-after.txt"
        opened="$(comm -13 <(awk '{$1=""; print}' "$work/processes-before.txt" | sort) \
            <(awk '{$1=""; print}' "$work/processes-after.txt" | sort) | grep -v -E 'ps -eo|sleep' || true)"
        note "   started: ${opened:-nothing}"
        comm -13 <(sort "$work/windows-before.txt") <(sort "$work/windows-after.txt") |
            grep -o '"[^"]*"' | sort -u | sed 's/^/   new window: /' || true
        if failed_box="$(xdotool search --onlyvisible --name '^Could not open$' | head -n 1)" &&
            [ -n "$failed_box" ]; then
            fail "the completion dialog could not open the folder"
            close_window "$failed_box"
        fi
        # The folder's window, if one opened, goes again.
        for id in $(xdotool search --onlyvisible --name 'Documents|home' 2>/dev/null); do
            close_window "$id"
        done
        if dialog="$(xdotool search --onlyvisible --name '^Merge complete$' | head -n 1)" &&
            [ -n "$dialog" ]; then
            close_window "$dialog"
        fi
    else
        fail "no completion dialog after MERGE FILES"
        import -window root "$work/after-merge.png"
    fi

    note "4. a reserved name in the filename field"
    merged_files >"$work/documents-before.txt"
    # The filename field: its centre is 118 px above MERGE FILES' (the row of the
    # double-sided choice and the document properties' disclosure lies between them).
    click_at "$window" 300 $((height - 42 - 118))
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 50 "Con"
    xdotool key Return
    if box="$(wait_window '^Check the filename$')"; then
        import -window "$box" "$work/reserved-name.png"
        note "   refused with \"Check the filename\" (reserved-name.png)"
        close_window "$box"
    else
        fail "the name Con was not refused"
        import -window root "$work/reserved-name.png"
    fi
    [ -z "$(comm -13 "$work/documents-before.txt" <(merged_files))" ] ||
        fail "a file was written for a reserved name"
    close_window "$window"
    wait_gone "$app" || fail "the window did not close"
fi

note "5. starting it through the Send-to shortcut's command line"
merged_files >"$work/documents-before.txt"
send_to_windows='C:\users\'"$user"'\AppData\Roaming\Microsoft\Windows\SendTo\Tandrel.lnk'
(cd "$work" && "$wine" start "$send_to_windows" "$first" "$second" >"$work/tandrel-2.log" 2>&1)
if window="$(wait_window '^Tandrel$')"; then
    sleep 4
    import -window "$window" "$work/send-to.png"
    merge_in_window "$window"
    if dialog="$(wait_window '^Merge complete$')"; then
        check_merge "$work/documents-before.txt" 5
        close_window "$dialog"
    else
        fail "no completion dialog after the Send-to start"
    fi
    close_window "$window"
else
    fail "the Send-to shortcut did not start the window"
fi
wine_wait

note "6. uninstalling while Tandrel runs"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tandrel'
(cd "$work" && "$wine" "$install_dir/tandrel.exe" >"$work/tandrel-3.log" 2>&1) &
app=$!
if window="$(wait_window '^Tandrel$')"; then
    # Silent, the uninstaller cannot ask to close Tandrel: it must give up with everything in
    # place, never report success over files it left.
    "$wine" "$install_dir/uninstall.exe" /S
    sleep 4
    [ -f "$install_dir/tandrel.exe" ] || fail "the uninstaller removed the files of a running Tandrel"
    reg_query "$uninstall_key" | grep -q DisplayName ||
        fail "the uninstaller removed the Apps entry while Tandrel ran"
    close_window "$window"
    wait_gone "$app" || fail "the window did not close"
else
    fail "tandrel.exe did not start"
fi
wine_wait

note "7. installing again, into another folder"
"$wine" "$setup" /S '/D=C:\Elsewhere\Tandrel'
wine_wait
other_dir="$WINEPREFIX/drive_c/Elsewhere/Tandrel"
[ -f "$other_dir/tandrel.exe" ] || fail "the second install did not go into C:\Elsewhere\Tandrel"
[ ! -e "$install_dir/tandrel.exe" ] || fail "the first copy was left in place beside the second"
[ ! -e "$install_dir" ] || fail "the first copy's folder was left: $(ls -A "$install_dir" | tr '\n' ' ')"
location="$(reg_query "$uninstall_key" /v InstallLocation | sed -n 's/.*REG_SZ *//p')"
[ "$location" = 'C:\Elsewhere\Tandrel' ] ||
    fail "the Apps entry names ${location:-no folder}, not C:\Elsewhere\Tandrel"
install_dir="$other_dir"

note "8. uninstalling silently"
# The install folder may be one the user chose, with files of their own, even in a folder
# named as one of ours: those stay.
users_file="$install_dir/licenses/My notes.txt"
echo "mine" >"$users_file"
"$wine" "$install_dir/uninstall.exe" /S
wine_wait
if [ -f "$users_file" ]; then
    rm -r "$install_dir"
    rmdir "$WINEPREFIX/drive_c/Elsewhere"
else
    fail "the uninstaller removed a file it had not installed (licenses\\My notes.txt)"
fi
# Wine's profile lacks folders every Windows profile has (SendTo, Start Menu\Programs,
# AppData\Local\Programs); the installer made them, empty they may stay. NSIS runs its
# uninstaller from a copy in Temp, which Windows removes at the next start.
left="$(comm -13 "$work/profile-before.txt" <(files_of_profile) | grep -v -x -E \
    '\./AppData/(Roaming/Microsoft/Windows/(SendTo|Start Menu/Programs)|Local|Local/Programs)' || true)"
[ -z "$left" ] || fail "left after uninstalling: $(tr '\n' ' ' <<<"$left")"
registry_left="$(diff "$work/registry-before.txt" <(user_registry) || true)"
[ -z "$registry_left" ] || fail "registry entries left after uninstalling: $registry_left"
note "   nothing of the program is left in the profile or under HKEY_CURRENT_USER"

if [ "$failures" -ne 0 ]; then
    echo "windows-window: $failures check(s) failed; screenshots and logs in $work" >&2
    exit 1
fi
note "passed; screenshots and logs in $work"
