#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the values Windows reads from the application manifest, each under its own XML namespace (an element
# in the wrong namespace is silently ignored by Windows), and that it names the application and its version.
#   usage: check-manifest.sh MANIFEST APPLICATION_ID VERSION
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
manifest=$1 application=$2 version=$3
xmllint --noout "$manifest"

asm1=urn:schemas-microsoft-com:asm.v1
asm3=urn:schemas-microsoft-com:asm.v3
compat=urn:schemas-microsoft-com:compatibility.v1
settings=http://schemas.microsoft.com/SMI/2005/WindowsSettings

# An XPath step that matches an element by local name and namespace.
step() { printf "/*[local-name()='%s' and namespace-uri()='%s']" "$1" "$2"; }

# expect WHAT XPATH VALUE
expect() {
    actual=$(xmllint --xpath "$2" "$manifest" 2>&1) || true
    [ "$actual" = "$3" ] || fail_later "$1: expected '$3', got '$actual' from $2"
}

assembly=$(step assembly "$asm1")
identity="$assembly$(step assemblyIdentity "$asm1")"
expect "the application's name" "string($identity/@name)" "$application"
expect "the application's version" "string($identity/@version)" "$version"
level="$assembly$(step trustInfo "$asm3")$(step security "$asm3")$(step requestedPrivileges "$asm3")"
level="$level$(step requestedExecutionLevel "$asm3")"
expect "execution level" "string($level/@level)" asInvoker
expect "UI access" "string($level/@uiAccess)" false

controls="$assembly$(step dependency "$asm1")$(step dependentAssembly "$asm1")$(step assemblyIdentity "$asm1")"
controls="${controls}[@type='win32' and @name='Microsoft.Windows.Common-Controls' and @version='6.0.0.0'"
controls="$controls and @processorArchitecture='*' and @publicKeyToken='6595b64144ccf1df' and @language='*']"
expect "Common Controls 6 dependency" "count($controls)" 1

os="$assembly$(step compatibility "$compat")$(step application "$compat")$(step supportedOS "$compat")"
expect "supportedOS entries" "count($os)" 5
for id in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
    4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
    8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    expect "supportedOS $id" "count(${os}[@Id='{$id}'])" 1
done

dpi="$assembly$(step application "$asm3")$(step windowsSettings "$asm3")$(step dpiAware "$settings")"
expect "dpiAware element" "count($dpi)" 1
expect "dpiAware value" "string($dpi)" False

end_if_failed
echo "manifest ok"
