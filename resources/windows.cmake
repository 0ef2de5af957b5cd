# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program: its resources, the folder a player runs it from and the installer that lays that folder out.

tavrino_version_resource(tavrino Tavrino 046E)
target_sources(tavrino PRIVATE tavrino.rc)
# The .rc pulls these in by name, which the build's dependency scan does not see; the manifest from where it is
# configured.
set_source_files_properties(tavrino.rc TARGET_DIRECTORY tavrino PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tavrino.ico;${TAVRINO_MANIFEST_DIR}/tavrino.manifest"
    INCLUDE_DIRECTORIES ${TAVRINO_MANIFEST_DIR})
# The manifest goes in through the .rc alone; MSVC's linker would put its own under the same resource id.
if(MSVC)
    target_link_options(tavrino PRIVATE /MANIFEST:NO)
endif()
qt_add_resources(tavrino tavrino_qt_conf PREFIX /qt/etc FILES qt.conf)

# What the program loads beside it, laid out as windeployqt lays it out: Qt's DLLs, the windows platform, the
# style and the JPEG reader for the flag, each plugin in the folder of its kind.
set(qt_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
set(plugin_folders platforms styles imageformats)
set(plugins_platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
set(plugins_styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
set(plugins_imageformats $<TARGET_FILE:Qt6::QJpegPlugin>)
# Our programs take MinGW's runtime in statically; Qt's DLLs were built against the shared one.
set(runtime_dlls)
if(MINGW)
    foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE "${path}")
            message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
        endif()
        list(APPEND runtime_dlls ${path})
    endforeach()
endif()

# The build's program folder is laid out alike, before anything that runs from it: the quiz and its picture
# here, the tests where they are registered (their discovery runs them as they are built).
set(program_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_dlls} ${runtime_dlls} ${program_dir})
foreach(folder IN LISTS plugin_folders)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${program_dir}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plugins_${folder}} ${program_dir}/${folder})
endforeach()
add_custom_target(tavrino-runtime ALL ${commands} COMMENT "Copying Qt and the MinGW runtime beside the programs"
    VERBATIM)
add_dependencies(tavrino tavrino-runtime)
add_dependencies(tavrino-screenshot tavrino-runtime)

# The licences the program folder ships beside what they cover: Tavrino's, Qt's, and the notices of every library
# in the folder, Qt's third-party code among them, whose notices the Qt for Windows keeps (tests/wine/qt-for-windows.sh
# writes them).
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(TAVRINO_QT_NOTICES ${qt_prefix}/share/tavrino/qt-notices.txt CACHE FILEPATH
    "The notices of the third-party code in the Qt the program folder bundles")
set(TAVRINO_LGPL_TEXT /usr/share/common-licenses/LGPL-3 CACHE FILEPATH
    "The text of the GNU Lesser General Public License, version 3, which Qt is under")
set(TAVRINO_GCC_COPYRIGHT /usr/share/doc/gcc-mingw-w64-base/copyright CACHE FILEPATH
    "The copyright file of MinGW-w64's GCC, which holds the GCC Runtime Library Exception its runtime DLLs are under")
foreach(file IN ITEMS TAVRINO_QT_NOTICES TAVRINO_LGPL_TEXT TAVRINO_GCC_COPYRIGHT)
    if(NOT EXISTS "${${file}}")
        message(FATAL_ERROR "${file} names no file: \"${${file}}\"")
    endif()
endforeach()
# The exception's text as the compiler's own package gives it.
file(READ ${TAVRINO_GCC_COPYRIGHT} gcc_copyright)
string(REGEX MATCH "GCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\." TAVRINO_GCC_EXCEPTION
    "${gcc_copyright}")
if(NOT TAVRINO_GCC_EXCEPTION)
    message(FATAL_ERROR "${TAVRINO_GCC_COPYRIGHT} holds no GCC Runtime Library Exception")
endif()
file(READ licences/NOTICES.txt.in notices)
string(CONFIGURE "${notices}" notices @ONLY)
file(READ ${TAVRINO_QT_NOTICES} qt_notices)
set(notices_file ${CMAKE_CURRENT_BINARY_DIR}/licences/NOTICES.txt)
set(written)
if(EXISTS ${notices_file})
    file(READ ${notices_file} written)
endif()
# Only when it changes, so an unchanged configure installs nothing anew.
if(NOT written STREQUAL "${notices}${qt_notices}")
    file(WRITE ${notices_file} "${notices}${qt_notices}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS licences/NOTICES.txt.in ${TAVRINO_QT_NOTICES}
    ${TAVRINO_GCC_COPYRIGHT})
install(FILES ${notices_file} DESTINATION ${TAVRINO_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${TAVRINO_INSTALL_BINDIR} RENAME LICENSE.txt)
install(FILES ${TAVRINO_LGPL_TEXT} DESTINATION ${TAVRINO_INSTALL_BINDIR} RENAME LGPL-3.0.txt)

install(TARGETS tavrino RUNTIME DESTINATION ${TAVRINO_INSTALL_BINDIR})
install(FILES ${qt_dlls} ${runtime_dlls} ${TAVRINO_DATA_FILE} DESTINATION ${TAVRINO_INSTALL_BINDIR})
foreach(folder IN LISTS plugin_folders)
    install(FILES ${plugins_${folder}} DESTINATION ${TAVRINO_INSTALL_BINDIR}/${folder})
endforeach()

include(signing.cmake)

# The program folder the packages ship, stripped and, with a certificate, signed: `cmake --build BUILD --target
# tavrino-program-folder` lays it out in BUILD/package/Tavrino.
set(TAVRINO_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/package/Tavrino)
add_custom_target(tavrino-program-folder
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DFOLDER=${TAVRINO_PROGRAM_FOLDER} -DSTRIP=${CMAKE_STRIP}
        "-DSIGN=${TAVRINO_SIGN_COMMAND}" -P ${CMAKE_CURRENT_SOURCE_DIR}/installer/stage.cmake
    COMMENT "Laying out the stripped program folder in ${TAVRINO_PROGRAM_FOLDER}" VERBATIM)
add_dependencies(tavrino-program-folder tavrino fless-check tavrino-runtime)

# The MSI's UpgradeCode, which never changes: the MSI's upgrades and the NSIS installer find its installation by it.
file(STRINGS msi/tavrino.wxs upgrade_code REGEX "UpgradeCode=")
string(REGEX REPLACE ".*UpgradeCode=\"([0-9A-F-]+)\".*" "{\\1}" TAVRINO_MSI_UPGRADE_CODE "${upgrade_code}")

include(msi/msi.cmake)

# The installer, tavrino-VERSION-win64.exe, made by `cmake --build BUILD --target tavrino-installer` from
# installer/tavrino.nsi.in, which the build configures into BUILD/resources/installer/tavrino.nsi, where
# makensis is found.
find_program(TAVRINO_MAKENSIS makensis)
if(TAVRINO_MAKENSIS)
    # Our own Luxembourgish tables, derived from NSIS's: its own carries 4103, the id of German (Luxembourg), has
    # German words and texts that name buttons by other names than the buttons have, and lacks the install-mode
    # page's texts.
    set(TAVRINO_INSTALLER_LANGUAGES ${CMAKE_CURRENT_SOURCE_DIR}/installer/languages)

    set(TAVRINO_INSTALLER_FILE_LIST ${CMAKE_CURRENT_BINARY_DIR}/installer/files.nsh)
    # A command that signs the file named last, in place, signs the uninstaller and the installer as makensis
    # writes them.
    set(TAVRINO_INSTALLER_SIGNING)
    if(TAVRINO_SIGN_COMMAND)
        string(JOIN " " sign ${TAVRINO_SIGN_COMMAND})
        set(TAVRINO_INSTALLER_SIGNING "!define /ifndef SIGN `${sign}`")
    endif()
    configure_file(installer/tavrino.nsi.in installer/tavrino.nsi @ONLY)
    set(TAVRINO_INSTALLER ${PROJECT_BINARY_DIR}/tavrino-${PROJECT_VERSION}-win64.exe)
    add_custom_target(tavrino-installer
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${TAVRINO_PROGRAM_FOLDER} -DDATA_FILE=${TAVRINO_DATA_FILE}
            -DOUTPUT=${TAVRINO_INSTALLER_FILE_LIST}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/installer/file-list.cmake
        COMMAND ${TAVRINO_MAKENSIS} -V2 -WX ${CMAKE_CURRENT_BINARY_DIR}/installer/tavrino.nsi
        BYPRODUCTS ${TAVRINO_INSTALLER} ${TAVRINO_INSTALLER_FILE_LIST}
        COMMENT "Making ${TAVRINO_INSTALLER}" VERBATIM)
    add_dependencies(tavrino-installer tavrino-program-folder)
endif()
