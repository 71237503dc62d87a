# Windows build and deployment of Vantoro: NOT BUILT OR TESTED HERE (see README.md).
# Run from the repository root in a "x64 Native Tools" PowerShell for VS 2022:
#   powershell -File packaging\windows\build.ps1 -QtDir C:\Qt\6.5.3\msvc2019_64 -MpvDir C:\deps\mpv
param(
    [Parameter(Mandatory = $true)][string]$QtDir,      # Qt for MSVC (installer or vcpkg's installed tree)
    [Parameter(Mandatory = $true)][string]$MpvDir,     # unpacked mpv-dev-x86_64-*.7z
    [string]$ApiUrl = "http://127.0.0.1:8808/portal/api/",
    [string]$PortalWebUrl = "http://127.0.0.1:8808/portal/",
    [string]$Version = "1.0.0"
)
$ErrorActionPreference = "Stop"
if (-not $env:VCPKG_ROOT) { throw "VCPKG_ROOT is not set (vcpkg installs QCoro, simdjson, zlib, pkgconf)" }

# libmpv: only its headers at build time, found through a pkg-config file.
$mpv = (Resolve-Path $MpvDir).Path -replace '\\', '/'
@"
prefix=$mpv
includedir=`${prefix}/include
Name: mpv
Description: mpv media player client library
Version: 0.35.0
Cflags: -I`${includedir}
"@ | Set-Content -Encoding ascii "$MpvDir\mpv.pc"
$env:PKG_CONFIG_PATH = $MpvDir

cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release `
    "-DCMAKE_TOOLCHAIN_FILE=$env:VCPKG_ROOT\scripts\buildsystems\vcpkg.cmake" `
    "-DVCPKG_MANIFEST_DIR=packaging/windows" `
    "-DCMAKE_PREFIX_PATH=$QtDir" `
    "-DVANTORO_API_URL=$ApiUrl" "-DVANTORO_PORTAL_WEB_URL=$PortalWebUrl"
cmake --build build-win --target vantoro vantoro-devserver

# Deployment folder.
$dist = "dist\Vantoro"
Remove-Item -Recurse -Force $dist -ErrorAction SilentlyContinue
New-Item -ItemType Directory -Force $dist | Out-Null
Copy-Item build-win\bin\Vantoro.exe, build-win\bin\vantoro-app.dll, build-win\bin\.env $dist
Copy-Item build-win\bin\*.dll $dist                 # QCoro, simdjson, zlib copied there by vcpkg
Copy-Item "$MpvDir\libmpv-2.dll" $dist
Copy-Item LICENSE "$dist\LICENSE.txt"
Copy-Item packaging\linux\copyright "$dist\NOTICES.txt"
foreach ($binary in "vantoro-app.dll", "Vantoro.exe") {
    & "$QtDir\bin\windeployqt.exe" --release --qmldir src --no-translations --no-system-d3d-compiler "$dist\$binary"
    if ($LASTEXITCODE -ne 0) { throw "windeployqt failed for $binary" }
}
"@echo off`r`nset VANTORO_DATA_DIR=%~dp0data`r`nstart `"`" `"%~dp0Vantoro.exe`" %*`r`n" |
    Set-Content -Encoding ascii -NoNewline "$dist\Vantoro-portable.cmd"

# Portable zip and installer.
Compress-Archive -Force -Path $dist -DestinationPath "dist\Vantoro-$Version-win64-portable.zip"
& iscc "/DAppVersion=$Version" "/DDistDir=$((Resolve-Path $dist).Path)" packaging\windows\vantoro.iss
