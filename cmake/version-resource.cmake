# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tavrino_version_resource(TARGET DESCRIPTION LANGUAGE): gives the Windows program TARGET the version block that
# Explorer shows in its properties, with its own file description, in LANGUAGE (a language id in four hex digits:
# 046E Luxembourgish, 0409 English).
function(tavrino_version_resource target description language)
    set(TAVRINO_RC_NAME ${target})
    set(TAVRINO_RC_DESCRIPTION "${description}")
    set(TAVRINO_RC_LANGUAGE ${language})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/resources/version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()
