# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages and CMake arguments of tavrino.sh's commands, apart from it so that the tests of the lists read
# them without running anything.

# What building the programs and playing need: the window's fonts, and Qt's Wayland plugin, which the Debian
# package recommends, so the quiz runs natively on a Wayland desktop.
run_packages=(cmake make g++ qt6-base-dev qt6-l10n-tools qt6-wayland fonts-dejavu-core
    fonts-liberation2 fonts-croscore fonts-freefont-ttf)
# The tests and benchmarks need these besides.
test_packages=("${run_packages[@]}" libgtest-dev weston x11-utils
    xvfb xdotool x11-xserver-utils x11-xkb-utils
    dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0 orca python3-pyatspi speech-dispatcher openbox
    libxml2-utils binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file
    libxcb1-dev clang-14 libclang-rt-14-dev libbenchmark-dev pkg-config jq
    lintian reuse git python3-debian man-db groff-base gettext
    g++-mingw-w64-x86-64-posix wine64 googletest nsis ninja-build xz-utils locales
    wixl msitools osslsigncode openssl
    emscripten clang lld binaryen chromium nodejs npm zip unzip)
# What `web` needs besides `run`'s: Emscripten's toolchain for Debian's Qt source, and Python to serve the page.
web_packages=("${run_packages[@]}" emscripten clang lld binaryen dpkg-dev zip python3)
# What `run` configures: the programs alone, which need neither GoogleTest nor Google Benchmark.
run_cmake_arguments=(-DTAVRINO_BUILD_TESTS=OFF -DTAVRINO_BUILD_BENCH=OFF)
