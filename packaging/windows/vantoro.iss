; Inno Setup 6 script for Vantoro: NOT BUILT OR TESTED HERE (see README.md).
;   iscc /DAppVersion=1.0.0 /DDistDir=C:\src\vantoro\dist\Vantoro packaging\windows\vantoro.iss
#ifndef AppVersion
  #define AppVersion "1.0.0"
#endif
#ifndef DistDir
  #define DistDir "..\..\dist\Vantoro"
#endif

[Setup]
AppId={{6C1F3B2E-8D4A-4E59-9B7C-2A5D0E8F4C31}
AppName=Vantoro
AppVersion={#AppVersion}
AppPublisher=The Vantoro developers
DefaultDirName={autopf}\Vantoro
DefaultGroupName=Vantoro
DisableProgramGroupPage=yes
LicenseFile=..\..\LICENSE
OutputDir=..\..\dist
OutputBaseFilename=Vantoro-{#AppVersion}-setup
SetupIconFile=..\..\host\win\app_icon.ico
UninstallDisplayIcon={app}\Vantoro.exe
ArchitecturesAllowed=x64
ArchitecturesInstallIn64BitMode=x64
Compression=lzma2
SolidCompression=yes
WizardStyle=modern
PrivilegesRequiredOverridesAllowed=dialog

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
Name: "de"; MessagesFile: "compiler:Languages\German.isl"
Name: "fr"; MessagesFile: "compiler:Languages\French.isl"
Name: "es"; MessagesFile: "compiler:Languages\Spanish.isl"
Name: "it"; MessagesFile: "compiler:Languages\Italian.isl"
Name: "nl"; MessagesFile: "compiler:Languages\Dutch.isl"
Name: "pl"; MessagesFile: "compiler:Languages\Polish.isl"
Name: "pt"; MessagesFile: "compiler:Languages\Portuguese.isl"
Name: "ru"; MessagesFile: "compiler:Languages\Russian.isl"
Name: "tr"; MessagesFile: "compiler:Languages\Turkish.isl"
Name: "uk"; MessagesFile: "compiler:Languages\Ukrainian.isl"

[Tasks]
Name: "desktopicon"; Description: "{cm:CreateDesktopIcon}"; GroupDescription: "{cm:AdditionalIcons}"

[Files]
; Everything windeployqt gathered, the program, its library, libmpv-2.dll and
; the settings file. The settings file is kept when the user edited it.
Source: "{#DistDir}\*"; DestDir: "{app}"; Excludes: ".env,Vantoro-portable.cmd"; Flags: ignoreversion recursesubdirs createallsubdirs
Source: "{#DistDir}\.env"; DestDir: "{app}"; Flags: onlyifdoesntexist uninsneveruninstall

[Icons]
Name: "{autoprograms}\Vantoro"; Filename: "{app}\Vantoro.exe"
Name: "{autodesktop}\Vantoro"; Filename: "{app}\Vantoro.exe"; Tasks: desktopicon

[Run]
Filename: "{app}\Vantoro.exe"; Description: "{cm:LaunchProgram,Vantoro}"; Flags: nowait postinstall skipifsilent

[Code]
var
  RemoveData: Boolean;

// The store and the picture cache hold the user's playlists, favourites and
// PIN: they stay unless the user asks for them to go.
procedure CurUninstallStepChanged(CurUninstallStep: TUninstallStep);
begin
  if CurUninstallStep = usUninstall then
    RemoveData := MsgBox('Remove my data (playlists, favourites, history, PIN)?', mbConfirmation, MB_YESNO or MB_DEFBUTTON2) = IDYES;
  if (CurUninstallStep = usPostUninstall) and RemoveData then
  begin
    DelTree(ExpandConstant('{userappdata}\Vantoro'), True, True, True);
    DelTree(ExpandConstant('{localappdata}\Vantoro'), True, True, True);
  end;
end;
