# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs build tree BUILD into a fresh FOLDER, so nothing of an earlier install is left in it.
#   cmake -DFOLDER=... -DBUILD=... -P program-folder.cmake
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER} COMMAND_ERROR_IS_FATAL ANY
    OUTPUT_QUIET)
