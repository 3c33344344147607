# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFILE=PATH -DSOURCE_DIR=DIR -P Sign.cmake: signs the Windows
# program FILE in place with Authenticode (osslsigncode, SHA-256) where
# LATIN_SIGN_PKCS12 names a code-signing certificate with its key (a
# PKCS#12 file), whose password is LATIN_SIGN_PASSWORD; with
# LATIN_SIGN_TIMESTAMP_URL, a time-stamping server countersigns it. The
# password reaches osslsigncode on its standard input, never on a command
# line. The signing time is the source's, so that the same certificate
# signs the same file to the same bytes; a time stamp is the server's own.
# A signing that has not ended after 5 minutes (a time-stamping server that
# does not answer) fails. Without LATIN_SIGN_PKCS12 it does nothing.
if("$ENV{LATIN_SIGN_PKCS12}" STREQUAL "")
  return()
endif()
include(${SOURCE_DIR}/cmake/SourceDateEpoch.cmake)
latin_source_date_epoch(epoch ${SOURCE_DIR})
set(args sign -pkcs12 "$ENV{LATIN_SIGN_PKCS12}" -readpass /dev/stdin -h sha256 -n "Tenselle and Casora")
if(epoch)
  list(APPEND args -time ${epoch})
endif()
if(NOT "$ENV{LATIN_SIGN_TIMESTAMP_URL}" STREQUAL "")
  list(APPEND args -ts "$ENV{LATIN_SIGN_TIMESTAMP_URL}")
endif()
file(REMOVE ${FILE}.signed)
execute_process(COMMAND sh -c "printf %s \"$LATIN_SIGN_PASSWORD\" | osslsigncode \"$@\" >/dev/null" sh
                        ${args} -in ${FILE} -out ${FILE}.signed
                TIMEOUT 300 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${FILE}.signed)
  message(FATAL_ERROR "osslsigncode could not sign ${FILE}")
endif()
file(RENAME ${FILE}.signed ${FILE})
