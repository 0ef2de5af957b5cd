# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the MSI OUTPUT of version VERSION from the program folder FOLDER with wixl: the folder's files but the data
# file DATA_FILE go into a fragment of their own, tavrino.wxs lays out the rest, and msibuild adds what wixl cannot write.
# LAYOUT "1.0.0" lays it out as release 1.0.0 did, fless.txt in the program folder (for the tests of the upgrade
# from it); by default fless.txt goes into the data folder.
#   cmake -DWIXL=... -DWIXL_HEAT=... -DMSIBUILD=... -DFOLDER=... -DICON=... -DCUSTOM_ACTIONS=... -DVERSION=...
#         -DPUBLISHER=... -DUPGRADE_CODE=... -DDATA_FILE=... -DOUTPUT=... [-DLAYOUT=1.0.0] -P make-msi.cmake
# or, with what the build knows but VERSION and OUTPUT: cmake -DSETTINGS=BUILD/msi/settings.cmake ... -P make-msi.cmake
if(SETTINGS)
    include(${SETTINGS})
endif()
if(NOT LAYOUT)
    set(LAYOUT data-folder)
endif()
set(work ${OUTPUT}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files ${DATA_FILE})
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${work}/files "${listing}\n")
execute_process(COMMAND ${WIXL_HEAT} --prefix "" --directory-ref INSTALLDIR --component-group Program
    --var var.Folder --win64 INPUT_FILE ${work}/files OUTPUT_FILE ${work}/program.wxs COMMAND_ERROR_IS_FATAL ANY)
# wixl finds sources by relative names only, below its working folder.
file(COPY ${ICON} ${CUSTOM_ACTIONS} DESTINATION ${work})
get_filename_component(icon ${ICON} NAME)
get_filename_component(custom_actions ${CUSTOM_ACTIONS} NAME)
file(RELATIVE_PATH folder ${work} ${FOLDER})
execute_process(COMMAND ${WIXL} -a x64 -D Version=${VERSION} -D Folder=${folder} -D Win64=yes -D Icon=${icon}
    -D CustomActions=${custom_actions} -D "Publisher=${PUBLISHER}" -D DataFile=${DATA_FILE} -D Layout=${LAYOUT}
    -o tavrino.msi ${CMAKE_CURRENT_LIST_DIR}/tavrino.wxs program.wxs
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# UPGRADE_CODE is tavrino.wxs's, for the upgrade's row below, which is replaced since the table's key holds its
# attributes.
# A package of the same version under another product code (a rebuild) replaces the installed one too (512: the
# upgrade's maximum version is inclusive), rather than installing beside it.
set(queries
    "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'"
    "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) VALUES ('${UPGRADE_CODE}', '${VERSION}', 513, 'WIX_UPGRADE_DETECTED')")
# 1.0.0's fless.txt, whose component's GUID is the one tavrino.wxs gives it there.
set(old_fless {2DDF45E1-F360-4EB2-8B9B-A91649637750})
if(LAYOUT STREQUAL "1.0.0")
    # fless.txt: permanent (16), never overwritten (128), 64-bit (256).
    list(APPEND queries "UPDATE `Component` SET `Attributes` = 400 WHERE `Component` = 'fless'")
else()
    # The custom actions run deferred with the installer's own rights (1 + 1024 + 2048: a DLL of the Binary
    # table, in the script, not impersonating the user), and the folder of 1.0.0's fless.txt is found by its
    # component (a file's folder: type 1).
    list(APPEND queries
        "UPDATE `CustomAction` SET `Type` = 3073 WHERE `Action` = 'FlessInstall' OR `Action` = 'FlessRemove'"
        "CREATE TABLE `CompLocator` (`Signature_` CHAR(72) NOT NULL, `ComponentId` CHAR(38) NOT NULL, `Type` SHORT PRIMARY KEY `Signature_`)"
        "INSERT INTO `CompLocator` (`Signature_`, `ComponentId`, `Type`) VALUES ('old_fless', '${old_fless}', 1)"
        "INSERT INTO `AppSearch` (`Property`, `Signature_`) VALUES ('OLD_FLESS_DIR', 'old_fless')")
endif()
set(arguments)
foreach(query IN LISTS queries)
    list(APPEND arguments -q "${query}")
endforeach()
execute_process(COMMAND ${MSIBUILD} ${work}/tavrino.msi ${arguments} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${work}/tavrino.msi ${OUTPUT})
file(REMOVE_RECURSE ${work})
