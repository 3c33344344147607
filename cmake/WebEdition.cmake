# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# latin_add_page_engine(NAME MODULE_NAME SOURCE LIBRARY FUNCTION...): a
# program's engine for its web page, as one JavaScript file NAME.js with the
# WebAssembly module inside it, which a browser or Node.js loads by calling
# MODULE_NAME(). It exports the text boundary's functions (common_web) and
# each C function FUNCTION, and reads no files: the page inlines it.
function(latin_add_page_engine name module_name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE common_web ${library})
  set(exported _latin_input _latin_output_count _latin_output_data _latin_output_length)
  foreach(function IN LISTS ARGN)
    list(APPEND exported _${function})
  endforeach()
  list(JOIN exported "," exported)
  set_target_properties(${name} PROPERTIES LATIN_PAGE_ENGINE ON SUFFIX .js)
  target_link_options(${name} PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=${module_name}
                      -sFILESYSTEM=0 -sENVIRONMENT=web,node
                      -sINITIAL_MEMORY=1MB -sTOTAL_STACK=64KB -sWASM_ASYNC_COMPILATION=0
                      "-sEXPORTED_FUNCTIONS=${exported}" -sEXPORTED_RUNTIME_METHODS=HEAPU16)
endfunction()

# latin_add_web_pages(TENSELLE_ENGINE CASORA_ENGINE): the web edition in
# web/ of the build: one self-contained page per program, and site/, the
# folder for a web server (tools/web/assemble.py).
function(latin_add_web_pages tenselle casora)
  set(out ${CMAKE_BINARY_DIR}/web)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/common/web/*.js
       ${PROJECT_SOURCE_DIR}/common/web/*.css ${PROJECT_SOURCE_DIR}/common/web/*.html
       ${PROJECT_SOURCE_DIR}/tenselle/web/*.js* ${PROJECT_SOURCE_DIR}/casora/web/*.js*)
  add_custom_command(
    OUTPUT ${out}/tenselle.html ${out}/casora.html ${out}/site/service-worker.js
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web/assemble.py ${PROJECT_SOURCE_DIR}
            $<TARGET_FILE:${tenselle}> $<TARGET_FILE:${casora}> ${out}
    DEPENDS ${tenselle} ${casora} ${sources} ${PROJECT_SOURCE_DIR}/tools/web/assemble.py
    COMMENT "Assembling the web pages"
    VERBATIM)
  add_custom_target(web_pages ALL DEPENDS ${out}/tenselle.html ${out}/casora.html
                                          ${out}/site/service-worker.js)
endfunction()

# latin_add_web_tests(TENSELLE_ENGINE CASORA_ENGINE): the web edition's
# tests beside the engines' own: engine parity against the native engines
# (built here with the build machine's compiler), both programs' flows in
# Chromium, Firefox and WebKit (tools/web/flows-test.mjs, which needs
# tools/web's npm packages; WebKit runs on its own Xvfb), the low-vision
# checks in Chromium (tools/web/look-test.mjs), and Orca reading each page
# in Chromium (tools/web/web-orca-test.sh).
function(latin_add_web_tests tenselle casora)
  find_program(LATIN_HOST_CXX NAMES c++ g++ PATHS /usr/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(parity_sources ${PROJECT_SOURCE_DIR}/common/web/tests/ParityDriver.cpp
      ${PROJECT_SOURCE_DIR}/common/text/Text.cpp ${PROJECT_SOURCE_DIR}/tenselle/engine/Conjugation.cpp
      ${PROJECT_SOURCE_DIR}/tenselle/engine/Prompt.cpp
      ${PROJECT_SOURCE_DIR}/casora/engine/Classification.cpp
      ${PROJECT_SOURCE_DIR}/casora/engine/Declension.cpp)
  set(parity ${CMAKE_BINARY_DIR}/parity-native)
  add_custom_command(
    OUTPUT ${parity}
    COMMAND ${LATIN_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion
            -Wsign-conversion -Werror -I${PROJECT_SOURCE_DIR} ${parity_sources} -o ${parity}
    DEPENDS ${parity_sources}
    COMMENT "Building the native side of the engine parity test"
    VERBATIM)
  add_custom_target(parity_native ALL DEPENDS ${parity})
  add_test(NAME web_engine_parity
           COMMAND ${NODE_JS_EXECUTABLE} ${PROJECT_SOURCE_DIR}/common/web/tests/parity-test.mjs
                   $<TARGET_FILE:${tenselle}> $<TARGET_FILE:${casora}> ${parity})
  set(flows ${PROJECT_SOURCE_DIR}/tools/web/flows-test.mjs)
  add_test(NAME web_flows_chromium COMMAND ${NODE_JS_EXECUTABLE} ${flows} chromium ${CMAKE_BINARY_DIR}/web)
  add_test(NAME web_flows_firefox COMMAND ${NODE_JS_EXECUTABLE} ${flows} firefox ${CMAKE_BINARY_DIR}/web)
  add_test(NAME web_flows_webkit
           COMMAND dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp"
                   ${NODE_JS_EXECUTABLE} ${flows} webkit ${CMAKE_BINARY_DIR}/web)
  add_test(NAME web_look_chromium
           COMMAND ${NODE_JS_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web/look-test.mjs ${CMAKE_BINARY_DIR}/web)
  set_tests_properties(web_flows_chromium web_flows_firefox web_flows_webkit web_look_chromium
                       PROPERTIES TIMEOUT 900)
  # Orca reads each page in Chromium; one Orca runs at a time.
  foreach(program tenselle casora)
    add_test(NAME web_orca_chromium_${program}
             COMMAND ${PROJECT_SOURCE_DIR}/tools/web/web-orca-test.sh chromium ${CMAKE_BINARY_DIR}/web ${program})
    set_tests_properties(web_orca_chromium_${program} PROPERTIES TIMEOUT 300 RESOURCE_LOCK orca)
  endforeach()
endfunction()
