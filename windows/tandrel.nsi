; The Windows installer of Tandrel, made by scripts/windows-package.sh:
;   makensis -DVERSION=1.2.3 -DSTAGE=folder -DICON=windows/tandrel.ico -DESTIMATED_KB=n \
;            -DUNINSTALL_LIST=files.nsh -DOUTFILE=setup.exe windows/tandrel.nsi
; STAGE holds what the portable zip holds (the programs, assets\, licenses\, source\, README.txt,
; LICENSE.txt);
; UNINSTALL_LIST removes each file of STAGE and then its folders, deepest first.
;
; Installs for the current user only, without administrator rights, into
; %LOCALAPPDATA%\Programs\Tandrel: a Start-menu entry, a "Send to" entry (select PDFs in
; Explorer, Send to > Tandrel, and they open in the window), and Tandrel among the programs
; Explorer offers under "Open with" for PDF files. It never makes itself the default program
; for PDFs: it adds itself to .pdf's OpenWithProgids and leaves .pdf's default alone. The
; uninstaller removes every file, shortcut and registry key the installer made, and the two
; preferences the program keeps.

Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel user
SetCompressor /SOLID lzma

!macro Require NAME
    !ifndef ${NAME}
        !error "${NAME} must be given with -D${NAME}=..."
    !endif
!macroend
!insertmacro Require VERSION
!insertmacro Require STAGE
!insertmacro Require ICON
!insertmacro Require ESTIMATED_KB
!insertmacro Require UNINSTALL_LIST
!insertmacro Require OUTFILE

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tandrel"
!define PROGID "Tandrel.PDF"
!define APPLICATION_KEY "Software\Classes\Applications\tandrel.exe"

; Held by tandrel.exe while it runs (app/windows/running_marker.cpp).
!define RUNNING_MARKER "Tandrel.Running"

Name "Tandrel ${VERSION}"
OutFile "${OUTFILE}"
; .onInit offers the folder of an earlier install instead (InstallDirRegKey would keep the
; trailing backslash the directory page added to it).
InstallDir "$LOCALAPPDATA\Programs\Tandrel"
BrandingText "Tandrel ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tandrel"
VIAddVersionKey "CompanyName" "Vantro Solmek"
VIAddVersionKey "FileDescription" "Tandrel ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Vantro Solmek"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!ifdef SIDE_ART
    !define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_ART}"
    !define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_ART}"
!endif
!define MUI_FINISHPAGE_RUN "$INSTDIR\tandrel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Tandrel"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Waits until no Tandrel runs: Windows refuses to replace or remove the files of a running
; program, and an uninstaller that went on would leave them behind with no entry to remove them
; by. The user closes it and retries, or cancels; a silent run cancels (exit status 2).
!macro WaitUntilTandrelEnds PREFIX
    Function ${PREFIX}WaitUntilTandrelEnds
        check:
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARKER}") p .r0'
        StrCmp $0 "0" 0 running
        Return
        running:
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Tandrel is running. Please close it, then choose Retry." /SD IDCANCEL IDRETRY check
        SetErrorLevel 2
        Quit
    FunctionEnd
!macroend
!insertmacro WaitUntilTandrelEnds ""
!insertmacro WaitUntilTandrelEnds "un."

; The folder of an earlier install, without a trailing backslash, or "".
Var earlier

Function .onInit
    Call WaitUntilTandrelEnds
    ReadRegStr $earlier HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${Do}
        StrCpy $0 $earlier 1 -1
        ${If} $0 != "\"
            ${ExitDo}
        ${EndIf}
        StrCpy $earlier $earlier -1
    ${Loop}
    ${IfNot} ${FileExists} "$earlier\uninstall.exe"
        StrCpy $earlier ""
    ${EndIf}
    ; Offered as the folder, unless one was given (/D=).
    ${If} $earlier != ""
    ${AndIf} $INSTDIR == "$LOCALAPPDATA\Programs\Tandrel"
        StrCpy $INSTDIR $earlier
    ${EndIf}
FunctionEnd

Function un.onInit
    Call un.WaitUntilTandrelEnds
FunctionEnd

; Tells Explorer that file associations changed, so "Open with" shows the change at once.
!macro AssociationsChanged
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Section "Tandrel"
    SetShellVarContext current
    ; It may have been started while the pages were shown.
    Call WaitUntilTandrelEnds
    ; Installed elsewhere before: that copy is removed first, so that one copy with one entry
    ; in Settings > Apps remains. Its uninstaller runs from its folder (_?=) and reports whether
    ; it removed everything; if it did not, nothing is installed.
    ${If} $earlier != ""
    ${AndIf} $earlier != $INSTDIR
        ClearErrors
        ExecWait '"$earlier\uninstall.exe" /S _?=$earlier' $0
        ${If} ${Errors}
        ${OrIf} $0 != 0
            MessageBox MB_OK|MB_ICONSTOP \
                "The earlier copy of Tandrel in $earlier could not be removed. Nothing was installed." \
                /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        Delete "$earlier\uninstall.exe"
        RMDir "$earlier"
    ${EndIf}
    SetOutPath "$INSTDIR"
    File "${STAGE}\tandrel.exe"
    File "${STAGE}\tandrel-merge.exe"
    File "${STAGE}\tandrel-render.exe"
    File "${STAGE}\README.txt"
    File "${STAGE}\LICENSE.txt"
    SetOutPath "$INSTDIR\assets"
    File /r "${STAGE}\assets\*"
    SetOutPath "$INSTDIR\licenses"
    File /r "${STAGE}\licenses\*"
    SetOutPath "$INSTDIR\source"
    File /r "${STAGE}\source\*"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The shortcuts start Tandrel in the user's Documents (a shortcut's working folder is the
    ; output folder when it is made): the file chooser opens in the working folder, which would
    ; otherwise be the program's own, with its assets and licence texts.
    SetOutPath "$DOCUMENTS"
    CreateShortcut "$SMPROGRAMS\Tandrel.lnk" "$INSTDIR\tandrel.exe" "" "$INSTDIR\tandrel.exe" 0
    ; Explorer passes every selected file to a Send-to shortcut, in one command line.
    CreateShortcut "$SENDTO\Tandrel.lnk" "$INSTDIR\tandrel.exe" "" "$INSTDIR\tandrel.exe" 0
    SetOutPath "$INSTDIR"

    ; "Open with": a file type of our own listed among .pdf's OpenWithProgids, and the
    ; program's entry under Applications; .pdf's default value is never written.
    WriteRegStr HKCU "Software\Classes\${PROGID}" "" "PDF document"
    WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\tandrel.exe,0"
    WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open" "FriendlyAppName" "Tandrel"
    WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\tandrel.exe" "%1"'
    WriteRegStr HKCU "Software\Classes\.pdf\OpenWithProgids" "${PROGID}" ""
    WriteRegStr HKCU "${APPLICATION_KEY}" "FriendlyAppName" "Tandrel"
    WriteRegStr HKCU "${APPLICATION_KEY}\DefaultIcon" "" "$INSTDIR\tandrel.exe,0"
    WriteRegStr HKCU "${APPLICATION_KEY}\SupportedTypes" ".pdf" ""
    WriteRegStr HKCU "${APPLICATION_KEY}\shell\open\command" "" '"$INSTDIR\tandrel.exe" "%1"'

    ; Settings > Apps lists it, with its uninstaller.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tandrel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Vantro Solmek"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tandrel.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_KB}
    !insertmacro AssociationsChanged
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Call un.WaitUntilTandrelEnds
    ; The programs first: a file Windows keeps (in use after all, or not ours to delete) ends
    ; the uninstall with everything else in place, entry in Settings > Apps included, so that
    ; it can be run again; it never reports success over files it left.
    ClearErrors
    Delete "$INSTDIR\tandrel.exe"
    Delete "$INSTDIR\tandrel-merge.exe"
    ; The page renderer ends with its window, but one left by a window that crashed may hold
    ; its file a moment longer.
    Delete "$INSTDIR\tandrel-render.exe"
    ${If} ${FileExists} "$INSTDIR\tandrel.exe"
    ${OrIf} ${FileExists} "$INSTDIR\tandrel-merge.exe"
    ${OrIf} ${FileExists} "$INSTDIR\tandrel-render.exe"
        MessageBox MB_OK|MB_ICONSTOP \
            "Tandrel's files in $INSTDIR could not be removed. Close Tandrel and run the uninstaller again." \
            /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Delete "$SMPROGRAMS\Tandrel.lnk"
    Delete "$SENDTO\Tandrel.lnk"

    DeleteRegValue HKCU "Software\Classes\.pdf\OpenWithProgids" "${PROGID}"
    ; Only when nothing else is left in them: other programs' entries stay.
    DeleteRegKey /ifempty HKCU "Software\Classes\.pdf\OpenWithProgids"
    DeleteRegKey /ifempty HKCU "Software\Classes\.pdf"
    DeleteRegKey HKCU "Software\Classes\${PROGID}"
    DeleteRegKey HKCU "${APPLICATION_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Classes\Applications"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ; The program's two preferences (QSettings, organisation and application "Tandrel").
    DeleteRegKey HKCU "Software\Tandrel"

    ; File by file, never a whole folder: the folder may be one the user chose, with an assets
    ; or licenses folder of their own in it.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    ; Not /r: a folder the user chose may hold files of their own.
    RMDir "$INSTDIR"
    !insertmacro AssociationsChanged
SectionEnd
