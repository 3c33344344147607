# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# latin_add_fuzz_target(NAME SOURCE LIBRARIES...): a fuzz target over outside
# text, built as a libFuzzer binary when LATIN_BUILD_FUZZERS is on (clang,
# with the whole build instrumented by -fsanitize=fuzzer-no-link) and
# otherwise with a main() that replays files. Either way ctest replays the
# seed corpus in the source directory's corpus/ through it.
function(latin_add_fuzz_target name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE common_fuzzing ${ARGN})
  if(LATIN_BUILD_FUZZERS)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(replay -runs=0 ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  else()
    target_link_libraries(${name} PRIVATE common_fuzz_replay)
    set(replay ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  endif()
  add_test(NAME ${name}_replays_seeds COMMAND ${name} ${replay})
endfunction()
