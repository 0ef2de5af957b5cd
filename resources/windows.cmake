# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program: its resources, the folder a player runs it from and the installer that lays that folder out.

tavrino_version_resource(tavrino Tavrino 046E)
target_sources(tavrino PRIVATE tavrino.rc)
# The .rc pulls these in by name, which the build's dependency scan does not see.
set_source_files_properties(tavrino.rc TARGET_DIRECTORY tavrino PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tavrino.ico;${CMAKE_CURRENT_SOURCE_DIR}/tavrino.manifest")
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

# The build's program folder is laid out alike, before anything built on the window runs from it (the tests'
# discovery runs them as they are built).
set(program_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_dlls} ${runtime_dlls} ${program_dir})
foreach(folder IN LISTS plugin_folders)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${program_dir}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plugins_${folder}} ${program_dir}/${folder})
endforeach()
add_custom_target(tavrino_runtime ALL ${commands} COMMENT "Copying Qt and the MinGW runtime beside the programs"
    VERBATIM)
add_dependencies(tavrino_window tavrino_runtime)

install(TARGETS tavrino RUNTIME DESTINATION ${TAVRINO_INSTALL_BINDIR})
install(FILES ${qt_dlls} ${runtime_dlls} fless.txt DESTINATION ${TAVRINO_INSTALL_BINDIR})
foreach(folder IN LISTS plugin_folders)
    install(FILES ${plugins_${folder}} DESTINATION ${TAVRINO_INSTALL_BINDIR}/${folder})
endforeach()

include(signing.cmake)
include(msi/msi.cmake)

# The installer: the program folder under Program Files and a Start-menu shortcut that starts the quiz in it,
# where it finds fless.txt. Its uninstaller removes what the installer listed, the shortcuts and its registry keys.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME tavrino)
set(CPACK_PACKAGE_VENDOR Tavrino)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz on the rivers of Luxembourg, in Luxembourgish")
set(CPACK_PACKAGE_FILE_NAME tavrino-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tavrino)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tavrino)
set(CPACK_PACKAGE_EXECUTABLES tavrino Tavrino)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Tavrino)
set(CPACK_NSIS_DISPLAY_NAME Tavrino)
set(CPACK_NSIS_INSTALLED_ICON_NAME tavrino.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/tavrino.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/tavrino.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer, as the program is: it installs under the 64-bit Program Files and runs where no 32-bit
# Windows layer is (Debian's wine64 alone).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# CPack's uninstaller removes the program's key below the vendor's but leaves the vendor's own, empty. The
# backslashes are doubled and the quotes single for CPack's configuration file, which holds the text in double
# quotes and reads backslashes as escapes.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
  DeleteRegKey SHCTX 'Software\\Tavrino\\Tavrino'
  DeleteRegKey /ifempty SHCTX 'Software\\Tavrino']])
include(CPack)
