; Prismoth's Windows installer: puts the wizard, the log-on loader, the
; colorimeter toolkit and the help file under Program Files, adds Start-menu
; shortcuts, starts the loader at every log-on of the user who installed it,
; and registers an uninstaller. The user's profiles and settings are theirs:
; the uninstaller leaves them.
;
; makensis -DARCH=x64|x86 -DBINDIR=<folder of the built programs>
;          -DOUTFILE=<installer> prismoth.nsi
; Both the installer and the uninstaller take /S for a silent run. The log-on
; entry starts the loader as a keeper ("Velloran.exe keep"), which stays in
; the notification area and loads the calibration again whenever Windows
; resets it; an option page, or /ONESHOT, keeps the entry that loads once.
; An upgrade keeps the entry's earlier choice unless /KEEP, /ONESHOT or the
; page say otherwise. A Velloran.exe still in use is replaced (or removed)
; when Windows restarts; the run then ends with 3010, as Windows Installer's
; runs that need a restart do.

; The 64-bit edition's installer is itself a 64-bit program, as the programs
; it installs are: it then sees the 64-bit Program Files and registry. The x86
; one is an ANSI program, as the programs are: a Unicode installer does not
; run on Windows 98.
!if ${ARCH} == "x64"
Target amd64-unicode
!else
Target x86-ansi
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh
!include nsDialogs.nsh

!define PRODUCT "Prismoth"
!define VERSION "1.0.0.2"
!define PUBLISHER "Orvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Prismoth"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define WIZARD "Prismoth - Monitor.exe"
!define LOADER "Velloran.exe"
!define HELP "Prismoth - Monitor.chm"
!define MENU_FOLDER "$SMPROGRAMS\Prismoth"
; The keeper's hidden window, which ends the keeper when it is closed, and
; how long the keeper's process is given to end.
!define KEEPER_CLASS "Velloran keeper"
!define KEEPER_END_MS 10000
!define SYNCHRONIZE 0x00100000
; The new Velloran.exe waits under this name while the old one is in use.
!define LOADER_PENDING "Velloran.new"
; What Windows Installer's runs answer when they need a restart.
!define ERROR_SUCCESS_REBOOT_REQUIRED 3010
!define LOADER_IN_USE "Velloran.exe is in use and will be replaced when Windows restarts."
!define LOADER_IN_USE_REMOVED "Velloran.exe is in use and will be removed when Windows restarts."
; Windows refuses gamma ramps that stray far from the identity, and some
; calibrations do (D50 on a cool panel); 256 lets every ramp through.
!define ICM_KEY "SOFTWARE\Microsoft\Windows NT\CurrentVersion\ICM"
!define GAMMA_RANGE "GdiIcmGammaRange"
!define GAMMA_RANGE_ALLOWED 256
; Kept in the uninstall key: 1 when this installer created the value, and
; the value it replaced, which the uninstaller puts back.
!define GAMMA_RANGE_CREATED "CreatedGdiIcmGammaRange"
!define GAMMA_RANGE_PREVIOUS "PreviousGdiIcmGammaRange"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!if ${ARCH} == "x64"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
!else
InstallDir "$PROGRAMFILES\${PRODUCT}"
!endif
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${RESOURCES}\prismoth.ico"
!define MUI_UNICON "${RESOURCES}\prismoth.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${WIZARD}"
!define MUI_FINISHPAGE_RUN_TEXT "Calibrate the monitor now"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\readme.txt"
!define MUI_FINISHPAGE_TEXT_REBOOT "${LOADER_IN_USE} Do you want to restart now?"
!define MUI_FINISHPAGE_TEXT_REBOOTNOW "Restart now"
!define MUI_FINISHPAGE_TEXT_REBOOTLATER "I will restart later"
!define MUI_FINISHPAGE_REBOOTLATER_DEFAULT
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
Page custom LogOnPageShow LogOnPageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishPageShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; ${BST_CHECKED} when the log-on entry keeps the calibration: the default of
; a fresh installation, also under /S; an upgrade starts from the earlier
; entry's choice. /KEEP, /ONESHOT or the option page choose.
Var KeepCalibration
Var KeepCheckbox

; The earlier log-on entry's choice on an upgrade (the product's uninstall
; key exists): an entry that ends in the word keep keeps the calibration, as
; Velloran reads its command line; any other loads once.
Function ReadEarlierLogOnChoice
    StrCpy $KeepCalibration ${BST_CHECKED}
    ClearErrors
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "UninstallString"
    ${If} ${Errors}
        Return
    ${EndIf}
    ReadRegStr $0 HKCU "${RUN_KEY}" "Velloran"
    ${If} ${Errors}
        Return
    ${EndIf}
    StrCpy $1 $0 "" -5
    ${If} $1 != " keep"
        StrCpy $KeepCalibration ${BST_UNCHECKED}
    ${EndIf}
FunctionEnd

; The command line's choice, over the earlier one: /ONESHOT before /KEEP.
Function ReadLogOnOptions
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/KEEP" $1
    ${IfNot} ${Errors}
        StrCpy $KeepCalibration ${BST_CHECKED}
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/ONESHOT" $1
    ${IfNot} ${Errors}
        StrCpy $KeepCalibration ${BST_UNCHECKED}
    ${EndIf}
FunctionEnd

; The log-on entry's choice. The 32-bit programs compute with SSE2 (Pentium
; 4, Athlon 64 and later): the x86 installer refuses a processor without it
; rather than install programs that crash. Should the check itself not run,
; the installation goes on.
Function .onInit
    Call ReadEarlierLogOnChoice
    Call ReadLogOnOptions
!if ${ARCH} == "x86"
    InitPluginsDir
    File "/oname=$PLUGINSDIR\cpu_check.exe" "${BINDIR}\cpu_check.exe"
    ClearErrors
    ExecWait '"$PLUGINSDIR\cpu_check.exe"' $0
    ${IfNot} ${Errors}
    ${AndIf} $0 == 1
        MessageBox MB_OK|MB_ICONSTOP "Prismoth cannot be installed on this computer: its processor lacks SSE2, which Prismoth needs (a Pentium 4, Athlon 64 or later processor has it)." /SD IDOK
        Abort
    ${EndIf}
!endif
FunctionEnd

; The restart is offered, not pressed on the user: the focus goes with the
; choice made for them, later.
Function FinishPageShow
    ${If} ${RebootFlag}
        ${NSD_SetFocus} $mui.FinishPage.RebootLater
    ${EndIf}
FunctionEnd

Function LogOnPageShow
    !insertmacro MUI_HEADER_TEXT "Log-on" "How Velloran puts the calibration into the display adapter when you log on."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateCheckbox} 0 0 100% 24u "&Keep the calibration: Velloran stays in the notification area and loads it again whenever Windows resets the display adapter"
    Pop $KeepCheckbox
    ${NSD_SetState} $KeepCheckbox $KeepCalibration
    ${NSD_CreateLabel} 0 32u 100% 36u "Clear the box to have Velloran load the calibration once at log-on and end, as it did before. Velloran's icon has an Exit command that ends it until the next log-on."
    Pop $0
    nsDialogs::Show
FunctionEnd

Function LogOnPageLeave
    ${NSD_GetState} $KeepCheckbox $KeepCalibration
FunctionEnd

; A running keeper holds Velloran.exe open: it is asked to end (its hidden
; window's close), and its process is given a bounded time to end, before the
; file is replaced or removed. A keeper that does not end in time, or one of
; another user, which this session does not see, leaves Velloran.exe in use.
!macro END_KEEPER_FUNCTIONS prefix
; $0: 1 when the keeper of window $0 has ended, else 0.
Function ${prefix}EndKeeperProcess
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1)'
    System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2'
    System::Call 'user32::PostMessage(p r0, i ${WM_CLOSE}, p 0, p 0)'
    StrCpy $0 0
    ${If} $2 P<> 0
        DetailPrint "Waiting for Velloran to end..."
        System::Call 'kernel32::WaitForSingleObject(p r2, i ${KEEPER_END_MS}) i .r3'
        System::Call 'kernel32::CloseHandle(p r2)'
        ${If} $3 == 0
            StrCpy $0 1
        ${EndIf}
    ${EndIf}
FunctionEnd

; Every keeper of this session, for as long as each one ends in time.
Function ${prefix}EndKeeper
    ${Do}
        FindWindow $0 "${KEEPER_CLASS}"
        ${If} $0 == 0
            ${Break}
        ${EndIf}
        Call ${prefix}EndKeeperProcess
    ${LoopUntil} $0 == 0
FunctionEnd
!macroend
!insertmacro END_KEEPER_FUNCTIONS ""
!insertmacro END_KEEPER_FUNCTIONS "un."

; The new Velloran.exe is unpacked beside the old one, which takes its place
; at once when nothing holds the old one, else when Windows restarts.
Function InstallLoader
    File "/oname=${LOADER_PENDING}" "${BINDIR}\${LOADER}"
    Delete "$INSTDIR\${LOADER}"
    Rename /REBOOTOK "$INSTDIR\${LOADER_PENDING}" "$INSTDIR\${LOADER}"
    ${If} ${RebootFlag}
        DetailPrint "${LOADER_IN_USE}"
    ${EndIf}
FunctionEnd

Section "Programs"
    Call EndKeeper
    SetOutPath "$INSTDIR"
    File "${BINDIR}\${WIZARD}"
    Call InstallLoader
    File "${BINDIR}\sipcal.dll"
    File "${BINDIR}\${HELP}"
    File "/oname=readme.txt" "${README}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateDirectory "${MENU_FOLDER}"
    CreateShortcut "${MENU_FOLDER}\Prismoth - Monitor.lnk" "$INSTDIR\${WIZARD}"
    CreateShortcut "${MENU_FOLDER}\Velloran manual.lnk" "$INSTDIR\${LOADER}" "manual"
    CreateShortcut "${MENU_FOLDER}\Check Calibration.lnk" "$INSTDIR\${WIZARD}" "check"
    CreateShortcut "${MENU_FOLDER}\Prismoth - Monitor Help.lnk" "$INSTDIR\${HELP}"

    ; The loader puts the calibration back at every log-on of this user, and
    ; as a keeper whenever Windows resets it.
    ${If} $KeepCalibration == ${BST_CHECKED}
        WriteRegStr HKCU "${RUN_KEY}" "Velloran" '"$INSTDIR\${LOADER}" keep'
    ${Else}
        WriteRegStr HKCU "${RUN_KEY}" "Velloran" '"$INSTDIR\${LOADER}"'
    ${EndIf}

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${WIZARD}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    Call AllowEveryGammaRamp
SectionEnd

; The ramp range lives in the registry view that Windows itself reads: on
; 64-bit Windows the 64-bit one, also for the x86 installer.
!macro UseSystemRegistryView
    ${If} ${RunningX64}
        SetRegView 64
    ${EndIf}
!macroend
!macro UseOwnRegistryView
!if ${ARCH} == "x64"
    SetRegView 64
!else
    SetRegView 32
!endif
!macroend

; Sets the range. Only a value this installer created is the uninstaller's
; to remove; one it replaced is the uninstaller's to put back.
Function AllowEveryGammaRamp
    !insertmacro UseSystemRegistryView
    StrCpy $1 0
    StrCpy $3 ""
    ClearErrors
    ReadRegDWORD $0 HKLM "${ICM_KEY}" "${GAMMA_RANGE}"
    ${If} ${Errors}
        StrCpy $1 1
    ${ElseIf} $0 <> ${GAMMA_RANGE_ALLOWED}
        StrCpy $3 $0
    ${EndIf}
    WriteRegDWORD HKLM "${ICM_KEY}" "${GAMMA_RANGE}" ${GAMMA_RANGE_ALLOWED}
    !insertmacro UseOwnRegistryView
    ; A reinstall keeps what the first installation found.
    ReadRegDWORD $2 HKLM "${UNINSTALL_KEY}" "${GAMMA_RANGE_CREATED}"
    ${If} $2 == 1
        StrCpy $1 1
    ${EndIf}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "${GAMMA_RANGE_CREATED}" $1
    ClearErrors
    ReadRegDWORD $2 HKLM "${UNINSTALL_KEY}" "${GAMMA_RANGE_PREVIOUS}"
    ${If} ${Errors}
    ${AndIf} $3 != ""
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "${GAMMA_RANGE_PREVIOUS}" $3
    ${EndIf}
FunctionEnd

Function un.RestoreGammaRange
    ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "${GAMMA_RANGE_CREATED}"
    ClearErrors
    ReadRegDWORD $1 HKLM "${UNINSTALL_KEY}" "${GAMMA_RANGE_PREVIOUS}"
    ${If} ${Errors}
        StrCpy $1 ""
    ${EndIf}
    !insertmacro UseSystemRegistryView
    ${If} $0 == 1
        DeleteRegValue HKLM "${ICM_KEY}" "${GAMMA_RANGE}"
    ${ElseIf} $1 != ""
        WriteRegDWORD HKLM "${ICM_KEY}" "${GAMMA_RANGE}" $1
    ${EndIf}
    !insertmacro UseOwnRegistryView
FunctionEnd

; A restart still to come: the finish page (or the uninstaller's box) says
; so and offers it; the exit code tells silent runs and the programs that
; started this one.
Function .onInstSuccess
    ${If} ${RebootFlag}
        SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
    ${EndIf}
FunctionEnd

Function un.onUninstSuccess
    ${If} ${RebootFlag}
        SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
        MessageBox MB_YESNO|MB_ICONINFORMATION|MB_DEFBUTTON2 "${LOADER_IN_USE_REMOVED} Do you want to restart now?" /SD IDNO IDNO +2
        Reboot
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Call un.EndKeeper
    Delete "$INSTDIR\${WIZARD}"
    Delete /REBOOTOK "$INSTDIR\${LOADER}"
    ${If} ${RebootFlag}
        DetailPrint "${LOADER_IN_USE_REMOVED}"
    ${EndIf}
    Delete "$INSTDIR\${LOADER_PENDING}"
    Delete "$INSTDIR\sipcal.dll"
    Delete "$INSTDIR\${HELP}"
    Delete "$INSTDIR\readme.txt"
    Delete "$INSTDIR\Uninstall.exe"
    ; The folder goes with a Velloran.exe that waits for the restart; any
    ; other file left in it keeps it.
    ${If} ${RebootFlag}
        RMDir /REBOOTOK "$INSTDIR"
    ${Else}
        RMDir "$INSTDIR"
    ${EndIf}

    Delete "${MENU_FOLDER}\Prismoth - Monitor.lnk"
    Delete "${MENU_FOLDER}\Velloran manual.lnk"
    Delete "${MENU_FOLDER}\Check Calibration.lnk"
    Delete "${MENU_FOLDER}\Prismoth - Monitor Help.lnk"
    RMDir "${MENU_FOLDER}"

    DeleteRegValue HKCU "${RUN_KEY}" "Velloran"
    Call un.RestoreGammaRange
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
