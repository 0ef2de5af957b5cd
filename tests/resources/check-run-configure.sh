#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that the CMake arguments of `./tavrino.sh run` configure the project where neither GoogleTest nor Google
# Benchmark can be found, as on a root with only run's packages; and, so that the check means something, that
# configuring the tests there fails.
#   usage: check-run-configure.sh WORK_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
work=$1
. "$root/scripts/lib-packages.sh"

unfound=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
rm -rf "$work"
mkdir -p "$work"
cmake -S "$root" -B "$work/run" "${run_cmake_arguments[@]}" "${unfound[@]}" >"$work/run.log" 2>&1 ||
    fail "run's arguments (${run_cmake_arguments[*]}) do not configure without GoogleTest:
$(cat "$work/run.log")"
if cmake -S "$root" -B "$work/tests" -DTAVRINO_BUILD_TESTS=ON "${unfound[@]}" >"$work/tests.log" 2>&1; then
    fail "the tests configure although GoogleTest cannot be found"
fi
echo "run's arguments configure without GoogleTest"
