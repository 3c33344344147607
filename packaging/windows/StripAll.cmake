# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSTRIP=TOOL -DDIR=DIR -P StripAll.cmake: strips every DLL under DIR
# (the programs are stripped by their install; the DLLs beside them are
# copied as they were built).
file(GLOB_RECURSE dlls ${DIR}/*.dll)
foreach(dll IN LISTS dlls)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${dll} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
