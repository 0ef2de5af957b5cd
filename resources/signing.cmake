# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Authenticode signatures, when a code-signing certificate is given: TAVRINO_SIGN_COMMAND is the command line that
# signs the file named as its last argument in place (SHA-256, through osslsigncode), empty without a certificate.
# The password is read from its file by osslsigncode itself, so it is on no command line and in no log.
set(TAVRINO_SIGN_PFX "" CACHE FILEPATH "PKCS#12 file with the code-signing certificate and key; none: nothing is signed")
set(TAVRINO_SIGN_PASSWORD_FILE "" CACHE FILEPATH "File that holds the password of TAVRINO_SIGN_PFX")
set(TAVRINO_SIGN_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamp server the signatures are stamped by (optional)")

set(TAVRINO_SIGN_COMMAND)
if(TAVRINO_SIGN_PFX)
    foreach(file IN ITEMS TAVRINO_SIGN_PFX TAVRINO_SIGN_PASSWORD_FILE)
        if(NOT IS_ABSOLUTE "${${file}}" OR NOT EXISTS "${${file}}")
            message(FATAL_ERROR "${file} must name an existing file by its absolute path, not \"${${file}}\"")
        endif()
    endforeach()
    find_program(TAVRINO_OSSLSIGNCODE osslsigncode REQUIRED)
    set(TAVRINO_SIGN_COMMAND ${CMAKE_COMMAND} -DOSSLSIGNCODE=${TAVRINO_OSSLSIGNCODE} -DPFX=${TAVRINO_SIGN_PFX}
        -DPASSWORD_FILE=${TAVRINO_SIGN_PASSWORD_FILE} -DTIMESTAMP_URL=${TAVRINO_SIGN_TIMESTAMP_URL}
        -P ${CMAKE_CURRENT_LIST_DIR}/sign.cmake)
elseif(TAVRINO_SIGN_PASSWORD_FILE OR TAVRINO_SIGN_TIMESTAMP_URL)
    message(FATAL_ERROR "TAVRINO_SIGN_PASSWORD_FILE and TAVRINO_SIGN_TIMESTAMP_URL need TAVRINO_SIGN_PFX")
endif()

# The programs are signed as they are installed, after any stripping (which would break a signature), so every
# install, the packages' too, holds signed copies. The DLLs beside them are copied as they are; the packages'
# program folder strips and signs them (installer/stage.cmake).
if(TAVRINO_SIGN_COMMAND)
    string(JOIN "\" \"" command ${TAVRINO_SIGN_COMMAND})
    foreach(program IN ITEMS tavrino fless-check)
        install(CODE "execute_process(COMMAND \"${command}\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TAVRINO_INSTALL_BINDIR}/${program}.exe\"
            COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
endif()
