# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the program folder the packages ship into a fresh FOLDER, from build tree BUILD, stripped: debug
# information is most of the size of the MinGW runtime and of our programs. The install strips our programs
# before it signs them, when it does; the DLLs, which it copies as files, are stripped here with STRIP and then
# signed with SIGN, the command that signs the file named last in place, when one is given. A strip after the
# signing would break the signatures.
#   cmake -DBUILD=... -DFOLDER=... -DSTRIP=... [-DSIGN=...] -P stage.cmake
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER} --strip COMMAND_ERROR_IS_FATAL ANY
    OUTPUT_QUIET)
file(GLOB_RECURSE dlls ${FOLDER}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${dlls} COMMAND_ERROR_IS_FATAL ANY)
if(SIGN)
    foreach(dll IN LISTS dlls)
        execute_process(COMMAND ${SIGN} ${dll} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
