#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the MSI, and from the same program folder real packages of other versions (0.9.0, a rebuild of the built
# one, and 1.0.0 laid out as that release was, fless.txt in the program folder), and under Wine, silently:
# - installs 0.9.0, upgrades it to the built one, refuses 0.9.0 over it, replaces it by the rebuild and uninstalls
#   that, once with the shipped fless.txt, which goes with the rest, and once for each form of an edited one
#   (changed, empty, cut short, lines added at its end), which every step keeps, with the shipped copy beside it
#   as fless.txt.new; then installs where the edited one was left;
# - upgrades 1.0.0 over an edited fless.txt, which moves into the data folder, over an edited one where the data
#   folder has its own edit, which both stay, and, installed in another folder, over a shipped copy, which goes,
#   the program staying in its folder, as it does from 0.9.0 installed there;
# - stops, changing nothing, where the NSIS installer installed Tavrino for everyone or for the user.
# Each install lays out exactly FILE... but fless.txt under Program Files with one Programs-and-Features entry,
# fless.txt in %ProgramData%\Tavrino, which grants the Users group modify rights and keeps its inherited ones,
# and three Start-menu shortcuts that start the quiz, Notepad and fless-check in that data folder, as
# shortcut-probe reads them back. The quiz started from its shortcut reads the fless.txt there: an edited one
# judges the empty answer right, and without one the exception report opens. Installed again with REINSTALL=ALL
# (Wine's msiexec /fa finds no product), the package puts a missing shipped copy back.
#   msi.sh BUILD_DIR VERSION SHIPPED_FLESS RIGHTS_PROBE SHORTCUT_PROBE XPROBE FILE...
#                                               TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build=$1 version=$2 shipped=$3 rights_probe=$4 shortcut_probe=$5 xprobe=$6
msi=tavrino-$version-win64.msi
shift 6
program_files=()
for file in "$@"; do [ "$file" = fless.txt ] || program_files+=("$file"); done
test_name=msi
. "$root/tests/wine/lib-installer-support.sh"
. "$root/tests/wine/lib-shortcut.sh"

started=$SECONDS
cmake --build "$build" --target tavrino-msi >"$work/msi.log" 2>&1 ||
    fail "the tavrino-msi target failed: $(tail -n 20 "$work/msi.log")"
[ -f "$build/$msi" ] || fail "the tavrino-msi target made no $msi in $build"
echo "msi: made $msi ($(du -k "$build/$msi" | cut -f1) KiB) in $((SECONDS - started)) s"
# make_msi VERSION FILE [LAYOUT]: a package of VERSION, as the build makes its own, under a product code of its own.
make_msi() {
    cmake "-DSETTINGS=$build/msi/settings.cmake" "-DVERSION=$1" "-DOUTPUT=$2" "-DLAYOUT=${3:-}" \
        -P "$root/resources/msi/make-msi.cmake" >>"$work/msi.log" 2>&1 || fail "make-msi.cmake could not make $2"
}
lower=$work/tavrino-0.9.0-win64.msi
make_msi 0.9.0 "$lower"
old=$work/tavrino-1.0.0-win64.msi
make_msi 1.0.0 "$old" 1.0.0
mkdir "$work/rebuilt"
rebuilt=$work/rebuilt/$msi
make_msi "$version" "$rebuilt"
built=$build/$msi

default='C:\Program Files\Tavrino'
data_location='C:\ProgramData\Tavrino'
data=$(unix_path "$data_location")
# msiexec /i|/x FILE [PROPERTY=VALUE...]: silently, FILE by its Windows name (Wine shows the root as Z:), with
# its log in $work/msiexec.log.
msiexec() {
    "${runner[@]}" msiexec "$1" "Z:${2//\//\\}" /qn /l*v "Z:${work//\//\\}\\msiexec.log" "${@:3}" \
        >>"$program_log" 2>&1
}
# The keys of the Programs-and-Features entries of MSIs named Tavrino (an MSI's key is its product code).
keys() {
    local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' sub
    "${runner[@]}" reg query "$key" 2>/dev/null | tr -d '\r' | { grep -i '^HKEY.*[{][0-9A-F-]*}$' || true; } |
        while read -r sub; do
            if [ "$(reg_value "$sub" DisplayName)" = "REG_SZ Tavrino" ]; then
                echo "$sub"
            fi
        done
}
# Their versions, one a line.
entries() {
    local sub
    keys | while read -r sub; do
        reg_value "$sub" DisplayVersion | sed -n 's/^REG_SZ //p'
    done
}
menu() { (cd "$drive_c" && find . -path '*/Start Menu/Programs' -printf '%P\n' | head -n 1); }
# Removes what this test leaves, an edited fless.txt, and what a run that failed half way left installed (MSIs
# and the NSIS installer's installations), so the NSIS installer's test, on the same Wine prefix, finds nothing of it.
leave_nothing() {
    local sub
    keys | while read -r sub; do "${runner[@]}" msiexec /x "${sub##*\\}" /qn || true; done
    for mode in AllUsers CurrentUser; do
        if reg_value "$(key "$mode")" DisplayName | grep -q .; then
            quiet_uninstall "$mode" || "${runner[@]}" reg delete "$(key "$mode")" /f >/dev/null 2>&1 || true
        fi
    done
    rm -rf "$(unix_path "$default")" "$data" "$drive_c/Spill"
}
# cleanup takes the test's status from $?, which leave_nothing would set otherwise.
keep_status() { return "$1"; }
finish() {
    local status=$?
    leave_nothing
    keep_status "$status" || cleanup
    cleanup
}
leave_nothing
trap finish EXIT

# refused WHAT FILE: msiexec /i FILE fails as Windows Installer fails an install that it stops, with 1603, of
# which a Unix exit status keeps the low byte, 67.
refused() {
    local status=0
    msiexec /i "$2" || status=$?
    [ "$status" = $((1603 & 255)) ] || fail "$1: msiexec ended with $status, not 1603"
}
# installed VERSION LOCATION DATA_FILE...: LOCATION holds exactly FILE... but fless.txt, the data folder exactly
# DATA_FILE..., with one entry, of VERSION, that names LOCATION, and the rights and shortcuts that go with them.
installed() {
    local version=$1 location=$2 expected actual
    shift 2
    expected=$(printf '%s\n' "${program_files[@]}" | sort)
    actual=$(cd "$(unix_path "$location")" && find . -type f -printf '%P\n' | sort)
    [ "$actual" = "$expected" ] || fail "$location holds:
$actual
and not:
$expected"
    expected=$(printf '%s\n' "$@" | sort)
    actual=$(cd "$data" && find . -type f -printf '%P\n' | sort)
    [ "$actual" = "$expected" ] || fail "the data folder holds \"$actual\", not \"$expected\""
    [ "$(entries)" = "$version" ] || fail "Programs and Features lists \"$(entries)\", not one Tavrino $version"
    [ "$(reg_value "$(keys)" InstallLocation)" = "REG_SZ $location\\" ] ||
        fail "the entry's InstallLocation is $(reg_value "$(keys)" InstallLocation), not $location\\"
    local menu lnk
    menu=$(menu)
    [ "$(cd "$drive_c/$menu" && find . -iname '*tavrino*' -printf '%P\n' | sort)" = "Tavrino – fless.txt iwwerpréiwen.lnk
Tavrino – fless.txt änneren.lnk
Tavrino.lnk" ] || fail "the Start menu holds: $(ls "$drive_c/$menu")"
    while IFS='|' read -r lnk target arguments folder; do
        actual=$("${runner[@]}" "$shortcut_probe" "C:\\${menu//\//\\}\\$lnk" 2>&1 | tr -d '\r')
        [ "$actual" = "$target
$arguments
$folder" ] || fail "$lnk starts:
$actual
and not:
$target
$arguments
$folder"
    done <<EOF
Tavrino.lnk|$location\\tavrino.exe||$data_location\\
Tavrino – fless.txt änneren.lnk|C:\\windows\\system32\\notepad.exe|"$data_location\\fless.txt"|$data_location\\
Tavrino – fless.txt iwwerpréiwen.lnk|$location\\fless-check.exe||$data_location\\
EOF
}
# The rights the install wrote on the data folder: the Users group's modify entry, inherited by what is in the
# folder, beside every entry that ProgramData hands down. Wine keeps no more of a folder's rights than its Unix
# mode, where the Users group's grant shows as the group's write bit, and reports rights made from that mode, so
# the entries themselves are read from the log, where the custom action writes them as Windows gave them back.
rights() {
    local written parent ace
    written=$(tr -d '\r' <"$work/msiexec.log" | sed -n 's/^.*Tavrino: the rights on .* are //p')
    [[ $written == *'(A;OICI;0x1301bf;;;BU)'* ]] || fail "the data folder's rights \"$written\" grant Users no modify rights"
    parent=$("${runner[@]}" "$rights_probe" 'C:\ProgramData' 2>&1 | tr -d '\r') || fail "rights-probe: $parent"
    while read -r ace; do
        case $ace in
        *\;*CI*\;*) [[ $written == *"$ace"* ]] || fail "the data folder's rights $written lost ProgramData's $ace" ;;
        esac
    done < <(grep -o '([^)]*)' <<<"$parent")
    [ -n "$(find "$data" -maxdepth 0 -perm -g+w)" ] || fail "Wine's mode of the data folder has no group write bit"
}
edited() { cmp -s "$data/fless.txt" "$work/edited.txt"; }
# left_alone WHAT PATH...: no trace of Tavrino is left but PATH... (relative to C:, with their folders).
left_alone() {
    local what=$1 expected
    shift
    expected=$(for path in "$@"; do
        while [ "$path" != . ]; do echo "$path" && path=$(dirname "$path"); done
    done | { grep -i tavrino || true; } | sort -u)
    [ "$(left_behind)" = "$expected" ] || fail "$what left:
$(left_behind)
and not:
$expected"
}
data_file=ProgramData/Tavrino/fless.txt

# The forms of an edited fless.txt, each with its name; the shipped copy alone counts as unedited.
forms() {
    printf 'Sauer\nErnz\n' >"$work/changed"
    : >"$work/empty"
    head -c "$(($(wc -c <"$shipped") / 2))" "$shipped" >"$work/cut-short"
    { cat "$shipped" && printf 'Wiltz\nB\n'; } >"$work/lines-added"
    echo changed empty cut-short lines-added
}

for round in shipped $(forms); do
    # What the round before left.
    rm -rf "$data"
    msiexec /i "$lower" || fail "$round: the install of 0.9.0 failed"
    beside=()
    installed 0.9.0 "$default" fless.txt
    cmp -s "$data/fless.txt" "$shipped" || fail "$round: the install put no shipped fless.txt in place"
    if [ "$round" != shipped ]; then
        cp "$work/$round" "$data/fless.txt"
        cp "$work/$round" "$work/edited.txt"
        beside=(fless.txt.new)
    fi
    msiexec /i "$built" || fail "$round: the upgrade failed"
    rights
    installed "$version" "$default" fless.txt "${beside[@]}"
    snapshot "$data" >"$work/before"
    refused "$round: 0.9.0 over $version" "$lower"
    [ "$(snapshot "$data")" = "$(cat "$work/before")" ] || fail "$round: the refused 0.9.0 changed the data folder"
    installed "$version" "$default" fless.txt "${beside[@]}"
    if [ "$round" = shipped ]; then
        cmp -s "$data/fless.txt" "$shipped" || fail "the upgrade lost the shipped fless.txt"
        # The quiz started from its shortcut reads the data folder's fless.txt: the shipped one shows the window;
        # one edited so that every river flows into "" judges the empty answer right, in lime, where the shipped
        # one judges it wrong; and with that file gone the exception report opens, so it read no other.
        start_from_shortcut "$drive_c/$(menu)/Tavrino.lnk"
        close_quiz
        sed '0~6s/.*//' "$shipped" >"$data/fless.txt"
        start_from_shortcut "$drive_c/$(menu)/Tavrino.lnk"
        window_geometry "$quiz_window"
        xdotool mousemove --window "$quiz_window" 528 $((menubar + 247)) click 1
        asked() { [ "$("$xprobe" count "$quiz_window" 258 $((menubar + 82)) 140 21 000000)" -gt 0 ]; }
        await 5 "Start asked no question" asked
        xdotool mousemove --window "$quiz_window" 528 $((menubar + 247)) click 1
        judged_right() { [ "$("$xprobe" count "$quiz_window" 191 $((menubar + 178)) 207 21 00ff00)" -gt 0 ]; }
        await 5 "the quiz did not judge the empty answer right by the edited fless.txt" judged_right
        close_quiz
        rm "$data/fless.txt"
        "${runner[@]}" start /unix "$drive_c/$(menu)/Tavrino.lnk" >>"$program_log" 2>&1
        report=$(wait_window "$report_title") || fail "the quiz started without the data folder's fless.txt"
        quiz_pid=$(xdotool getwindowpid "$report")
        xdotool windowfocus --sync "$report" key Escape
        quiz_window=$(main_window)
        close_quiz
        # Installed again, the same package puts the shipped copy back.
        msiexec /i "$built" REINSTALL=ALL REINSTALLMODE=omus || fail "the reinstall failed"
        cmp -s "$data/fless.txt" "$shipped" || fail "the reinstall put no shipped fless.txt in place"
    else
        edited || fail "$round: the upgrade did not keep the edited fless.txt"
        cmp -s "$data/fless.txt.new" "$shipped" || fail "$round: the upgrade put no shipped copy beside it"
    fi
    # A rebuild of the same version replaces it, rather than going beside it.
    msiexec /i "$rebuilt" || fail "$round: the install of a rebuild failed"
    installed "$version" "$default" fless.txt "${beside[@]}"
    msiexec /x "$rebuilt" || fail "$round: the uninstall failed"
    [ -z "$(entries)" ] || fail "$round: the uninstall left the Programs-and-Features entry $(entries)"
    "${runner[@]}" reg query 'HKLM\Software\Tavrino' >/dev/null 2>&1 && fail "$round: the uninstall left HKLM\\Software\\Tavrino"
    if [ "$round" = shipped ]; then
        left_alone "the uninstall"
    else
        left_alone "$round: the uninstall" "$data_file"
        edited || fail "$round: the uninstall changed the edited fless.txt"
    fi
done
# A fresh install where an edited fless.txt is.
msiexec /i "$built" || fail "the install over the edited fless.txt failed"
installed "$version" "$default" fless.txt fless.txt.new
edited || fail "the install replaced the edited fless.txt"
msiexec /x "$built" || fail "the uninstall over the edited fless.txt failed"
left_alone "the uninstall over the edited fless.txt" "$data_file"
rm -r "$data"

# upgrade_over_edit WHAT LOCATION: the built version upgrades what LOCATION holds, the data folder ends with the
# edit and the shipped copy beside it, and the uninstall leaves the edit alone.
upgrade_over_edit() {
    msiexec /i "$built" || fail "$1 failed"
    installed "$version" "$2" fless.txt fless.txt.new
    edited || fail "$1 left no edited fless.txt in the data folder"
    msiexec /x "$built" || fail "$1: the uninstall failed"
    left_alone "$1: the uninstall" "$data_file"
}

# From 1.0.0: an edited fless.txt in the program folder moves into the data folder.
old_fless=$(unix_path "$default")/fless.txt
msiexec /i "$old" || fail "the install of 1.0.0 failed"
cmp -s "$old_fless" "$shipped" || fail "1.0.0 put no shipped fless.txt in its program folder"
printf 'Éischt Ännerung\r\n' >>"$old_fless"
cp "$old_fless" "$work/edited.txt"
upgrade_over_edit "the upgrade from 1.0.0" "$default"
# Where the data folder has an edit of its own, both stay.
msiexec /i "$old" || fail "the second install of 1.0.0 failed"
printf 'Zweet Ännerung\r\n' >>"$old_fless"
cp "$old_fless" "$work/old-edited.txt"
msiexec /i "$built" || fail "the upgrade from 1.0.0 over two edits failed"
edited || fail "the upgrade from 1.0.0 over two edits changed the data folder's"
cmp -s "$old_fless" "$work/old-edited.txt" || fail "the upgrade from 1.0.0 over two edits changed 1.0.0's"
msiexec /x "$built" || fail "the uninstall after 1.0.0 over two edits failed"
left_alone "the uninstall after 1.0.0 over two edits" "$data_file" "Program Files/Tavrino/fless.txt"
rm -r "$data" "$(unix_path "$default")"

# Installed in another folder, an upgrade stays there: from 1.0.0, whose shipped copy goes, then from the
# built version to its rebuild, and from 0.9.0 over an edit.
moved='C:\Spill\Tavrino'
msiexec /i "$old" "INSTALLDIR=$moved\\" || fail "the install of 1.0.0 into $moved failed"
msiexec /i "$built" || fail "the upgrade from 1.0.0 in $moved failed"
installed "$version" "$moved" fless.txt
msiexec /i "$rebuilt" || fail "the upgrade of the rebuild in $moved failed"
installed "$version" "$moved" fless.txt
msiexec /x "$rebuilt" || fail "the uninstall in $moved failed"
left_alone "the uninstall in $moved"
msiexec /i "$lower" "INSTALLDIR=$moved\\" || fail "the install of 0.9.0 into $moved failed"
cp "$work/changed" "$data/fless.txt"
cp "$work/changed" "$work/edited.txt"
upgrade_over_edit "the upgrade from 0.9.0 in $moved" "$moved"
rm -r "$data"

# One installation at a time: the NSIS installer's, for either mode, stops the MSI, which changes nothing.
nsis=$build/tavrino-$version-win64.exe
for mode in AllUsers CurrentUser; do
    "${runner[@]}" "$nsis" /S "/$mode" >>"$program_log" 2>&1 || fail "the NSIS installer failed /$mode"
    location=$(reg_value "$(key "$mode")" InstallLocation)
    location=${location#REG_SZ }
    before=$(left_behind)
    refused "the MSI over the NSIS installer's installation for $mode" "$built"
    [ -z "$(entries)" ] || fail "the MSI refused over the NSIS installation for $mode, but left its entry"
    [ "$(left_behind)" = "$before" ] || fail "the MSI refused over the NSIS installation for $mode, but changed files"
    quiet_uninstall "$mode"
    rm -rf "$(unix_path "$location")"
done
left_alone "the NSIS installer"
echo "msi: passed in $((SECONDS - started)) s"
