; The Windows installer: per user, without administrator rights. makensis is given
;   VERSION_NSH  a file that defines MIRETAN_VERSION (written by the Windows build from CMake's
;                project version)
;   DIST         the folder of the portable build (the zip's contents)
;   FILES_NSH    File lines for every file of DIST; UNFILES_NSH  the Delete and RMDir lines
;   OUTFILE      the installer to write
; /S installs and uninstalls silently.
; A 64-bit installer for the 64-bit programs (a 32-bit one would need wine32 to be tried out).
Target amd64-unicode
!include "${VERSION_NSH}"
!include "MUI2.nsh"

!define PRODUCT "Miretan"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Miretan"
!define PLAN_EXTENSION "Software\Classes\.mpplan"
!define PLAN_TYPE "Miretan.Plan"
!define PLAN_TYPE_KEY "Software\Classes\${PLAN_TYPE}"

Name "${PRODUCT} ${MIRETAN_VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${MIRETAN_VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${MIRETAN_VERSION}"
VIAddVersionKey "FileVersion" "${MIRETAN_VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${MIRETAN_VERSION}"
VIAddVersionKey "LegalCopyright" "${PRODUCT}"

!define MUI_ICON "${DIST}\miretan.ico"
!define MUI_UNICON "${DIST}\miretan.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\miretan.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Miretan"
  SetOutPath "$INSTDIR"
  !include "${FILES_NSH}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\miretan.exe" "" "$INSTDIR\miretan.ico" 0

  ; A double click on a plan file opens it in the window.
  WriteRegStr HKCU "${PLAN_EXTENSION}" "" "${PLAN_TYPE}"
  WriteRegStr HKCU "${PLAN_EXTENSION}" "Content Type" "application/x-miretan-plan"
  WriteRegStr HKCU "${PLAN_TYPE_KEY}" "" "План МП Miretan"
  WriteRegStr HKCU "${PLAN_TYPE_KEY}\DefaultIcon" "" "$INSTDIR\miretan.ico,0"
  WriteRegStr HKCU "${PLAN_TYPE_KEY}\shell\open\command" "" '"$INSTDIR\miretan.exe" "%1"'

  ; Listed among the installed programs.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${MIRETAN_VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\miretan.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; Tells Explorer that an association changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The extension is left to another program that took it over since.
  ReadRegStr $0 HKCU "${PLAN_EXTENSION}" ""
  StrCmp $0 "${PLAN_TYPE}" 0 +2
    DeleteRegKey HKCU "${PLAN_EXTENSION}"
  DeleteRegKey HKCU "${PLAN_TYPE_KEY}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The window's own settings (QSettings: the recent plans and the like).
  DeleteRegKey HKCU "Software\Miretan"
  ; Only the files this installer put there; a folder the user filled stays.
  !include "${UNFILES_NSH}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
