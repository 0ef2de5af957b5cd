# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lists the program folder FOLDER, but the data file DATA_FILE, for the installer script: OUTPUT gets two macros that call the
# macro they are given once for each file (with its subfolder, "" or "\name", and its name) and once for each
# subfolder, deepest first, so the uninstaller removes exactly what was installed.
#   cmake -DFOLDER=... -DDATA_FILE=... -DOUTPUT=... -P file-list.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files ${DATA_FILE})
list(SORT files)
set(each_file "!macro TAVRINO_FOR_EACH_FILE MACRO\n")
set(folders)
foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    get_filename_component(folder ${file} DIRECTORY)
    if(folder)
        string(REPLACE / \\ folder \\${folder})
        list(APPEND folders ${folder})
    endif()
    string(APPEND each_file "  !insertmacro \${MACRO} \"${folder}\" \"${name}\"\n")
endforeach()
string(APPEND each_file "!macroend\n")
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
set(each_folder "!macro TAVRINO_FOR_EACH_FOLDER MACRO\n")
foreach(folder IN LISTS folders)
    string(APPEND each_folder "  !insertmacro \${MACRO} \"${folder}\"\n")
endforeach()
string(APPEND each_folder "!macroend\n")
file(WRITE ${OUTPUT} "${each_file}${each_folder}")
