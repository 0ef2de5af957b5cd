# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads, so std::thread works).
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# The programs run without MinGW's DLLs beside them: libgcc, libstdc++ and winpthread go in statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Appended to, so -DCMAKE_FIND_ROOT_PATH=... can add a Qt built for Windows.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and their discovery run the Windows programs under Wine, in a prefix of the build tree, with the settings
# of wine.env.
find_program(TAVRINO_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/wine.env wine_settings REGEX "^[A-Z_]+=")
set(TAVRINO_WINE_ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix ${wine_settings})
# setarch -R: Debian's wine64 has no preloader, so a randomized brk heap can cover the page Wine needs at
# 0x7ffe0000 and the program fails to start (about 1 start in 8,000); the processes it starts inherit this.
if(TAVRINO_WINE64 AND NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR env ${TAVRINO_WINE_ENVIRONMENT} setarch x86_64 -R ${TAVRINO_WINE64})
endif()
