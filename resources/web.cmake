# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The quiz as a page: tavrino.html, qtloader.js, tavrino.js and tavrino.wasm in one folder, page/, with the page's
# flag and the shipped fless.txt beside them, as a web server serves them.
set(page_dir ${PROJECT_BINARY_DIR}/page)
set_target_properties(tavrino PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page_dir})
# Qt's own page and loader; the page is then replaced by ours, which keeps the loader.
qt_finalize_target(tavrino)
# The page and its script name the data file as the build does.
configure_file(web/tavrino.html ${page_dir}/tavrino.html @ONLY)
configure_file(flag.jpg ${page_dir}/flag.jpg COPYONLY)
configure_file(${TAVRINO_DATA_FILE} ${page_dir}/${TAVRINO_DATA_FILE} COPYONLY)

# The page fetches fless.txt from its own folder before the quiz starts (data-file.js).
set(data_file_js ${CMAKE_CURRENT_BINARY_DIR}/web/data-file.js)
configure_file(web/data-file.js ${data_file_js} @ONLY)
target_link_options(tavrino PRIVATE "SHELL:--pre-js ${data_file_js}")
# Qt's link options turn exception catching off, and Emscripten takes the last setting: given as a library, ours
# comes after theirs. The quiz's report needs it on, as its code is compiled with it.
target_link_libraries(tavrino PRIVATE -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
set_property(TARGET tavrino APPEND PROPERTY LINK_DEPENDS ${data_file_js})

# Qt's web platform carries only a font or two of its own; the window is lettered in Liberation Sans.
find_file(TAVRINO_LIBERATION_SANS LiberationSans-Regular.ttf PATHS /usr/share/fonts/truetype/liberation2
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(liberation_dir ${TAVRINO_LIBERATION_SANS} DIRECTORY)
set(fonts LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
foreach(font IN LISTS fonts)
    configure_file(${liberation_dir}/${font} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
list(TRANSFORM fonts PREPEND ${CMAKE_CURRENT_BINARY_DIR}/fonts/)
qt_add_resources(tavrino web_fonts PREFIX /tavrino BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${fonts})

# The package a school hosts: tavrino-VERSION-web.zip, whose folder tavrino-VERSION/ holds the page, its files,
# fless.txt, the licences and a short README. The folder is named by the version, so a newer package unpacks
# beside the older one, never over an edited fless.txt.
find_program(TAVRINO_ZIP zip REQUIRED)
set(web_zip ${PROJECT_BINARY_DIR}/tavrino-${PROJECT_VERSION}-web.zip)
set(staging ${CMAKE_CURRENT_BINARY_DIR}/web-zip/tavrino-${PROJECT_VERSION})
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/web-zip)
add_custom_command(OUTPUT ${web_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging} ${web_zip}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}
    COMMAND ${CMAKE_COMMAND} -E copy ${page_dir}/tavrino.html ${page_dir}/qtloader.js ${page_dir}/tavrino.js
        ${page_dir}/tavrino.wasm ${page_dir}/flag.jpg ${page_dir}/${TAVRINO_DATA_FILE}
        ${CMAKE_CURRENT_SOURCE_DIR}/web/README.txt ${staging}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${staging}/LICENSE-Tavrino.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/qt6-base-dev/copyright ${staging}/LICENSE-Qt.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-liberation2/copyright
        ${staging}/LICENSE-LiberationSans.txt
    # Without extra file attributes, so the same files make the same package.
    COMMAND ${TAVRINO_ZIP} -X -q -r ${web_zip} tavrino-${PROJECT_VERSION}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/web-zip
    DEPENDS tavrino ${CMAKE_CURRENT_SOURCE_DIR}/web/README.txt ${CMAKE_CURRENT_SOURCE_DIR}/web/tavrino.html
        ${CMAKE_CURRENT_SOURCE_DIR}/${TAVRINO_DATA_FILE}
    VERBATIM)
add_custom_target(tavrino-web-zip DEPENDS ${web_zip})
