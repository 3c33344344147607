# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# latin_source_date_epoch(VAR SOURCE_DIR): sets VAR to the time every
# archive made from SOURCE_DIR carries, in seconds since 1970: the
# packager's SOURCE_DATE_EPOCH where one is set, else the time of the
# source's commit, as a source archive holds it (packaging/source-date-epoch,
# which git archive fills in) or, in a git checkout, as git tells it now;
# else empty. For cpack and the build's scripts alike (cmake -P).
function(latin_source_date_epoch var source_dir)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch)
    file(STRINGS "${source_dir}/packaging/source-date-epoch" epoch REGEX "^[0-9]+$")
  endif()
  if(NOT epoch)
    execute_process(COMMAND git -C "${source_dir}" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch "")
  endif()
  set(${var} "${epoch}" PARENT_SCOPE)
endfunction()
