# The changes the Windows build makes to Debian's library sources, in one place, so that the
# build applies them and the package can carry them as patches (the GPL asks for the source
# of what is linked into the programs, changes included). Sourced by scripts/windows-qt.sh,
# scripts/windows-build.sh and scripts/windows-package.sh; each function takes the unpacked
# source folder and appends a unified diff of what it changed to the file in $2.

# Applies the sed expression $3 to the file $2 (relative to the source folder $1) and appends
# the change to the patch file $4.
patch_source_file() {
    local source="$1" file="$2" expression="$3" patch="$4"
    cp "$source/$file" "$source/$file.unpatched"
    sed -i "$expression" "$source/$file"
    (cd "$source" && diff -u --label "a/$file" --label "b/$file" "$file.unpatched" "$file" \
        >>"$patch") || true
    rm "$source/$file.unpatched"
}

patch_qt6_base() {
    local source="${1%/}" patch="$2"
    : >>"$patch"
    # Qt 6.4's Windows platform plugin asks the OpenGL loader whether GL is software-rendered
    # whenever dynamicgl is on, which it stays with opengl off: the plugin does not compile.
    patch_source_file "$source" src/plugins/platforms/windows/qwindowswindow.cpp \
        's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' "$patch"
    # It also offers the DirectWrite font database whenever directwrite3 is on, but Qt Gui
    # only builds that database with direct2d, which is off: the program would not link.
    patch_source_file "$source" src/plugins/platforms/windows/qwindowsintegration.cpp \
        's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$patch"
}

patch_qpdf() {
    local source="${1%/}" patch="$2" file
    : >>"$patch"
    # Windows' own library is named in capitals in the configure checks; the cross linker
    # looks on a file system where letter case counts, so every check would fail.
    while IFS= read -r file; do
        patch_source_file "$source" "${file#"$source"/}" 's/Advapi32/advapi32/g' "$patch"
    done < <(grep -rl --include=CMakeLists.txt Advapi32 "$source" | LC_ALL=C sort)
}

patch_poppler() {
    local source="${1%/}" patch="$2"
    : >>"$patch"
    # The Qt 6 binding is only offered where Qt's test library is found, which it needs for its
    # own tests alone; Qt for Windows is built without it.
    patch_source_file "$source" CMakeLists.txt \
        's/COMPONENTS Core Gui Widgets Test QUIET/COMPONENTS Core Gui QUIET/; s/ AND Qt6Widgets_FOUND AND Qt6Test_FOUND//' \
        "$patch"
    # The binding's tests and demos are added whatever BUILD_QT6_TESTS says.
    patch_source_file "$source" qt6/CMakeLists.txt \
        '/^add_subdirectory(tests)$/d; /^add_subdirectory(demos)$/d' "$patch"
}
