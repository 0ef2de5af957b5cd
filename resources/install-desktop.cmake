# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cmake --install: writes the desktop entry, whose Path= is the data folder below this install's prefix.
# The install code before it sets TAVRINO_DESKTOP_TEMPLATE, TAVRINO_APP_ID (the icon's name), TAVRINO_SCRATCH_DIR
# and the two folders TAVRINO_DATA_SUBDIR and TAVRINO_APPLICATIONS_SUBDIR (each relative to the prefix, or
# absolute).
set(TAVRINO_DATA_DIR "${TAVRINO_DATA_SUBDIR}")
cmake_path(ABSOLUTE_PATH TAVRINO_DATA_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
set(applications "${TAVRINO_APPLICATIONS_SUBDIR}")
cmake_path(ABSOLUTE_PATH applications BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)

cmake_path(GET TAVRINO_DESKTOP_TEMPLATE STEM LAST_ONLY desktop_name)
# One scratch folder per destination, so installs that run at the same time never write the same file.
string(SHA1 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(desktop "${TAVRINO_SCRATCH_DIR}/install-${destination}/${desktop_name}")
configure_file("${TAVRINO_DESKTOP_TEMPLATE}" "${desktop}" @ONLY)
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${desktop}")
