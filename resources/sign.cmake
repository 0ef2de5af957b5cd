# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Signs FILE in place with the certificate and key of PFX, whose password is in PASSWORD_FILE, stamped by
# TIMESTAMP_URL when one is given. osslsigncode writes a signed copy, which then replaces FILE.
#   cmake -DOSSLSIGNCODE=... -DPFX=... -DPASSWORD_FILE=... [-DTIMESTAMP_URL=...] -P sign.cmake FILE
math(EXPR last "${CMAKE_ARGC} - 1")
set(file "${CMAKE_ARGV${last}}")
if(NOT EXISTS "${file}" OR "${file}" MATCHES "sign\\.cmake$")
    message(FATAL_ERROR "sign.cmake: no file to sign (\"${file}\")")
endif()
set(stamp)
if(TIMESTAMP_URL)
    set(stamp -ts ${TIMESTAMP_URL})
endif()
set(signed "${file}.signed")
file(REMOVE "${signed}")
execute_process(COMMAND ${OSSLSIGNCODE} sign -pkcs12 ${PFX} -readpass ${PASSWORD_FILE} -h sha256 -n Tavrino
    ${stamp} -in ${file} -out ${signed} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    file(REMOVE "${signed}")
    message(FATAL_ERROR "osslsigncode could not sign ${file}:\n${output}")
endif()
file(RENAME "${signed}" "${file}")
