# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the web stage's scripts and by `tavrino.sh web`: how Debian's Emscripten is found by Qt's CMake
# and runs its JavaScript.
#   emscripten_toolchain   Debian's CMake toolchain file for Emscripten
#   make_emsdk DIR         makes DIR a stand-in emsdk folder, as Qt's CMake reads one, whose emcc is Debian's
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Emscripten's tools load acorn and the like from Debian's node modules, which a node not from Debian does not
# look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

make_emsdk() {
    mkdir -p "$1/upstream/emscripten"
    # Qt reads the root below the folder from this line; the rest of Emscripten reads Debian's own file.
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$1/.emscripten"
    ln -sfn /usr/bin/emcc "$1/upstream/emscripten/emcc"
}
