#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Signs with a throwaway self-signed certificate made here: configures the project in a tree of its own with the
# signing options, builds the programs, the installer and the MSI there, and checks with osslsigncode that every
# program and DLL in the packages' program folder, the MSI's custom action, the MSI, the installer and the
# uninstaller it installs carry a valid SHA-256 signature, and that the password shows in no log.
# UNSIGNED_FOLDER, installed from a tree without the options, holds unsigned programs.
#   signing.sh UNSIGNED_FOLDER VERSION CMAKE_OPTION...   TAVRINO_RUNNER runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"

unsigned=$1 version=$2
shift 2
test_name=signing
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

# A code-signing certificate and its key in a PKCS#12 file under a random password.
password=$(head -c 18 /dev/urandom | base64 | tr -d '+/=')
printf '%s' "$password" >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tavrino test signer" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" >"$work/openssl.log" 2>&1 ||
    fail "openssl made no certificate: $(cat "$work/openssl.log")"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout "file:$work/password" \
    -out "$work/signer.pfx" 2>>"$work/openssl.log" || fail "openssl made no PKCS#12 file: $(cat "$work/openssl.log")"
rm "$work/key.pem"

tree=$work/tree
{
    cmake -S "$root" -B "$tree" "$@" -DTAVRINO_BUILD_TESTS=OFF -DTAVRINO_SIGN_PFX="$work/signer.pfx" \
        -DTAVRINO_SIGN_PASSWORD_FILE="$work/password" &&
        cmake --build "$tree" --target tavrino-msi tavrino-installer --parallel "$(nproc)"
} >"$work/build.log" 2>&1 || fail "the signed build failed: $(tail -n 30 "$work/build.log")"
echo "signing: built and signed in $((SECONDS - started)) s"

# signed FILE: a valid signature by the test's certificate, with a SHA-256 digest.
signed() {
    osslsigncode verify -in "$1" -CAfile "$work/cert.pem" >"$work/verify.log" 2>&1 ||
        fail "no valid signature on $1: $(cat "$work/verify.log")"
    grep -q "Tavrino test signer" "$work/verify.log" || fail "$1 is not signed by the test's certificate"
    grep -qi "sha256" "$work/verify.log" || fail "$1's signature has no SHA-256 digest: $(cat "$work/verify.log")"
}
# Every program and DLL of the packages' program folder, the ones we build and those we bundle (Qt's, its plugins,
# the MinGW runtime), each signed after it was stripped.
binaries() { (cd "$1" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort); }
mapfile -t binaries < <(binaries "$tree/package/Tavrino")
[ "$(binaries "$unsigned")" = "$(printf '%s\n' "${binaries[@]}")" ] ||
    fail "the signed program folder holds other programs and DLLs than $unsigned: ${binaries[*]}"
for binary in "${binaries[@]}"; do
    signed "$tree/package/Tavrino/${binary#./}"
done
signed "$tree/resources/fless-state.dll"
signed "$tree/tavrino-$version-win64.msi"
installer=$tree/tavrino-$version-win64.exe
signed "$installer"
# makensis signs the uninstaller before it packs it; the installer writes it out as it was signed.
read -ra runner <<<"${TAVRINO_RUNNER:?}"
folder=$WINEPREFIX/drive_c/SignedTavrino
rm -rf "$folder"
"${runner[@]}" "$installer" /S /CurrentUser '/D=C:\SignedTavrino' >"$work/install.log" 2>&1 ||
    fail "the signed installer failed: $(cat "$work/install.log")"
signed "$folder/Uninstall.exe"
"${runner[@]}" "$folder/Uninstall.exe" /S /CurrentUser '_?=C:\SignedTavrino' >>"$work/install.log" 2>&1 ||
    fail "the signed uninstaller failed: $(cat "$work/install.log")"
rm -rf "$folder"
# Below the drive, whose own path in the build folder may hold "tavrino"; the users' temporary folders hold the
# scratch files of the tests running beside this one.
left=$(cd "$WINEPREFIX/drive_c" && find . -ipath './users/*/Temp' -prune -o -ipath '*tavrino*' -printf '%P\n')
[ -z "$left" ] || fail "the signed uninstaller left: $left"
# The password was read from its file alone.
if grep -rlF "$password" "$tree" "$work/build.log" >"$work/leaks" 2>/dev/null; then
    fail "the password shows in: $(cat "$work/leaks")"
fi

for program in tavrino.exe fless-check.exe; do
    found=$(osslsigncode verify -in "$unsigned/$program" 2>&1 || true)
    if ! grep -q "No signature found" <<<"$found"; then
        fail "$unsigned/$program, of a build without a certificate, is signed"
    fi
done
echo "signing: passed in $((SECONDS - started)) s"
