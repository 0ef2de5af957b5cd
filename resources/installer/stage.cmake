# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the program folder the packages ship into a fresh FOLDER, from build tree BUILD, and strips every
# program and DLL in it with STRIP: debug information is most of the size of the MinGW runtime and of our programs.
#   cmake -DBUILD=... -DFOLDER=... -DSTRIP=... -P stage.cmake
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER} COMMAND_ERROR_IS_FATAL ANY
    OUTPUT_QUIET)
file(GLOB_RECURSE binaries ${FOLDER}/*.exe ${FOLDER}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
