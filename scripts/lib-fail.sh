# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=sh
# Sourced by every script that checks something, and by those that stop on a fault; plain POSIX sh, so /bin/sh
# scripts can source it as well as bash ones. The one way a script says what failed: on standard error,
# "FAIL (NAME): MESSAGE", or "FAIL: MESSAGE" where the script names nothing, then what the program under test
# printed, where the script names a file of it.
#   test_name              what the script checks, if set: heads each message
#   program_log            if set, a file of what the program printed, shown after each message when not empty
#   fail MESSAGE...        says what failed and ends the script with status 1
#   fail_later MESSAGE...  says what failed and goes on, so that one run shows every fault; counts failures
#   end_if_failed          ends the script with status 1 if anything failed later
failures=0

_tell_failure() {
    echo "FAIL${test_name:+ ($test_name)}: $*" >&2
    if [ -n "${program_log:-}" ] && [ -s "$program_log" ]; then
        echo "--- what the program printed:" >&2
        cat "$program_log" >&2
    fi
}

fail() {
    _tell_failure "$@"
    exit 1
}

fail_later() {
    _tell_failure "$@"
    failures=$((failures + 1))
}

end_if_failed() { [ "$failures" -eq 0 ] || exit 1; }
