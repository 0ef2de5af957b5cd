#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the naming rules of CONTRIBUTING.md on what git tracks: C++ files, shell scripts and CMake targets are
# named in lower case with hyphens; a sourced shell library is lib-NAME.sh, is not executable and sets no
# options, and a script that runs is executable and stops at the first failure; a C++ file under tests/ holds
# GoogleTest tests exactly when its name ends in -test.
#   usage: check-names.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/lib-fail.sh"
cd "$root"

hyphenated='[a-z0-9]+(-[a-z0-9]+)*'

while read -r mode path; do
    name=${path##*/}
    case $name in
    *.cpp | *.h | *.cpp.in | *.h.in)
        [[ $name =~ ^$hyphenated\.(cpp|h)(\.in)?$ ]] || fail_later "$path: a C++ file is named in lower case with hyphens"
        ;;
    *.sh)
        [[ $name =~ ^$hyphenated\.sh$ ]] || fail_later "$path: a script is named in lower case with hyphens"
        if [[ $name == lib-* ]]; then
            [ "$mode" = 100644 ] || fail_later "$path: a sourced library is not executable"
            ! grep -qE '^set -' "$path" || fail_later "$path: a sourced library sets no options of the script that sources it"
        else
            [ "$mode" = 100755 ] || fail_later "$path: a script that runs is executable (a sourced one is lib-NAME.sh)"
            grep -qxE 'set -euo pipefail|set -eu' "$path" || fail_later "$path: a script that runs sets -euo pipefail, or -eu in sh"
        fi
        ;;
    esac
done < <(git ls-files -s | awk '{print $1, $4}')

while read -r path; do
    holds_tests=false
    ! grep -qE '^(TEST|TEST_F|TEST_P|TYPED_TEST)\(' "$path" || holds_tests=true
    case $path in
    *-test.cpp) $holds_tests || fail_later "$path: named as a test, but holds none" ;;
    *) ! $holds_tests || fail_later "$path: holds tests, so its name ends in -test.cpp" ;;
    esac
done < <(git ls-files 'tests/*.cpp')

while read -r place target; do
    [[ $target =~ ^$hyphenated$ ]] || fail_later "$place: target $target is named in lower case with hyphens"
done < <(git ls-files '*CMakeLists.txt' '*.cmake' | xargs grep -noE '(add_executable|add_library|add_custom_target)\([A-Za-z0-9_.-]+' |
    sed -E 's/^([^:]+:[0-9]+):[a-z_]+\((.*)$/\1 \2/')

end_if_failed
echo "every C++ file, script and target is named by the house's rules"
