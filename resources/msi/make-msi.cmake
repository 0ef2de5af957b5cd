# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the MSI OUTPUT of version VERSION from the program folder FOLDER with wixl: the folder's files but fless.txt
# go into a fragment of their own, tavrino.wxs lays out the rest, and msibuild adds what wixl cannot write.
#   cmake -DWIXL=... -DWIXL_HEAT=... -DMSIBUILD=... -DFOLDER=... -DICON=... -DCUSTOM_ACTIONS=... -DVERSION=...
#         -DPUBLISHER=... -DOUTPUT=... -P make-msi.cmake
set(work ${OUTPUT}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files fless.txt)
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
    -D CustomActions=${custom_actions} -D "Publisher=${PUBLISHER}" -o tavrino.msi ${CMAKE_CURRENT_LIST_DIR}/tavrino.wxs program.wxs
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# The UpgradeCode of tavrino.wxs, for the upgrade's row below, which is replaced since the table's key holds its
# attributes.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/tavrino.wxs upgrade_code REGEX "UpgradeCode=")
string(REGEX REPLACE ".*UpgradeCode=\"([0-9A-F-]+)\".*" "{\\1}" upgrade_code "${upgrade_code}")
# The custom action runs at once (type 1: a DLL from the Binary table), not deferred as wixl writes it. A package
# of the same version under another product code (a rebuild) replaces the installed one too (512: the upgrade's
# maximum version is inclusive), rather than installing beside it.
# fless.txt: permanent (16), never overwritten (128), 64-bit (256); fless.txt.new beside an edited one only, and
# removed with the rest; a shipped fless.txt goes at uninstall through the folder the custom action names, by a row
# on the shortcut's component, which every install has.
execute_process(COMMAND ${MSIBUILD} ${work}/tavrino.msi
    -q "UPDATE `CustomAction` SET `Type` = 1 WHERE `Action` = 'FlessState'"
    -q "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'"
    -q "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) VALUES ('${upgrade_code}', '${VERSION}', 513, 'WIX_UPGRADE_DETECTED')"
    -q "UPDATE `Component` SET `Attributes` = 400 WHERE `Component` = 'fless'"
    -q "UPDATE `Component` SET `Condition` = 'FLESS_EDITED OR REMOVE~=\"ALL\"' WHERE `Component` = 'fless_new'"
    -q "INSERT INTO `RemoveFile` (`FileKey`, `Component_`, `FileName`, `DirProperty`, `InstallMode`) VALUES ('fless_shipped', 'shortcut', 'fless.txt', 'FLESS_SHIPPED_DIR', 2)"
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${work}/tavrino.msi ${OUTPUT})
file(REMOVE_RECURSE ${work})
