; The Windows installer for Rundal. make_installer.sh passes in:
;   VERSION, OUTFILE, ICON, and the generated lists FILES_INSTALL (File
;   commands for every file beside rundal.exe) and FILES_UNINSTALL (the same
;   files deleted, then their folders, deepest first).
; Run with /S it installs, and its uninstaller uninstalls, without asking.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rundal"

Name "Rundal"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Rundal"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Rundal"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Installationsprogramm für Rundal"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "MIT-Lizenz"

; For every user of the machine: the Start menu of all users, and the
; 64-bit view of the registry.
Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd
Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "Rundal"
    !include "${FILES_INSTALL}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Rundal.lnk" "$INSTDIR\rundal.exe" "" "$INSTDIR\rundal.exe" 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Rundal"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rundal.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Rundal.lnk"
    !include "${FILES_UNINSTALL}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
