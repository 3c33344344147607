# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# add_program_window_tests(PROGRAM NAME DARK_FILTER): the window tests of
# PROGRAM (tenselle or casora, whose windows are the PROGRAM_ui library and
# whose title is NAME), built from WindowsTest.cpp in the calling directory
# as PROGRAM_ui_tests, and every test of the real program: on Xvfb, without
# a display, through AT-SPI, under the dark GTK theme (the window tests that
# DARK_FILTER picks), GNOME's high-contrast themes and switch, a window
# manager, sway, and at the desktop scales.
function(add_program_window_tests program name dark_filter)
  set(tests ${program}_ui_tests)
  add_executable(${tests} WindowsTest.cpp)
  target_link_libraries(${tests} PRIVATE ${program}_ui common_ui_testing)
  # The web edition's design of the windows, which the window tests hold
  # the desktop's windows to (common/ui/testing/Design.h).
  set(design ${PROJECT_SOURCE_DIR}/${program}/web/design.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${design})
  file(READ ${design} design_text)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/WebDesign.h CONTENT
       "// Made from ${program}/web/design.json when configuring.\n#pragma once\ninline constexpr char kWebDesign[] = R\"json(@design_text@)json\";\n" @ONLY)
  target_include_directories(${tests} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  # A hung test fails after two minutes, and the suite goes on.
  gtest_discover_tests(${tests} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)

  if(WIN32)
    # Every other test of the real program drives the Linux desktop (Xvfb,
    # AT-SPI, GTK's themes, GNOME's settings, window managers, sway), which
    # a Windows program never meets.
    return()
  endif()

  add_test(NAME ${program}_starts_under_xvfb
           COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/xvfb-smoke.sh $<TARGET_FILE:${program}> ${name})

  add_test(NAME ${program}_without_a_display COMMAND no_display_test)
  set_tests_properties(${program}_without_a_display PROPERTIES ENVIRONMENT
                       "LATIN_PROGRAM=$<TARGET_FILE:${program}>;LATIN_PROGRAM_NAME=${name}")

  add_test(NAME ${program}_through_atspi
           COMMAND ${PROJECT_SOURCE_DIR}/tools/speech/atspi-test.sh $<TARGET_FILE:${program}> ${program})

  # The same windows on X11 under the GTK platform theme with a dark GTK theme,
  # as a GNOME desktop gives them.
  add_test(NAME ${program}_windows_under_gtk_dark
           COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/xvfb-run.sh $<TARGET_FILE:${tests}>
                   --gtest_filter=${dark_filter})
  set_tests_properties(${program}_windows_under_gtk_dark PROPERTIES
                       ENVIRONMENT "XDG_CURRENT_DESKTOP=GNOME;QT_QPA_PLATFORMTHEME=gtk3;GTK_THEME=Adwaita:dark;LATIN_EXPECT_GTK_THEME=1")

  # GNOME's high-contrast themes, asked for by the GTK theme's name and by
  # GNOME's accessibility switch (its settings read from a keyfile here).
  foreach(theme IN ITEMS HighContrast HighContrastInverse)
    add_test(NAME ${program}_under_${theme}
             COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/xvfb-run.sh $<TARGET_FILE:${tests}>
                     --gtest_filter=*HighContrast*:*Look*)
  endforeach()
  set_tests_properties(${program}_under_HighContrast PROPERTIES ENVIRONMENT
                       "XDG_CURRENT_DESKTOP=GNOME;QT_QPA_PLATFORMTHEME=gtk3;GTK_THEME=HighContrast;LATIN_EXPECT_HIGH_CONTRAST=light")
  set_tests_properties(${program}_under_HighContrastInverse PROPERTIES ENVIRONMENT
                       "XDG_CURRENT_DESKTOP=GNOME;QT_QPA_PLATFORMTHEME=gtk3;GTK_THEME=HighContrastInverse;LATIN_EXPECT_HIGH_CONTRAST=inverse")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/high-contrast-home/glib-2.0/settings/keyfile
       "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n")
  add_test(NAME ${program}_under_gnome_high_contrast_switch
           COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/xvfb-run.sh $<TARGET_FILE:${tests}>
                   --gtest_filter=*HighContrast*)
  set_tests_properties(${program}_under_gnome_high_contrast_switch PROPERTIES ENVIRONMENT
                       "XDG_CURRENT_DESKTOP=GNOME;QT_QPA_PLATFORMTHEME=gtk3;GSETTINGS_BACKEND=keyfile;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/high-contrast-home;LATIN_EXPECT_HIGH_CONTRAST=light")

  # High contrast turned on and off under the running windows, also by
  # GNOME's settings as their keyfile changes.
  set(live_home ${CMAKE_CURRENT_BINARY_DIR}/live-contrast-home)
  file(WRITE ${live_home}/glib-2.0/settings/keyfile "")
  add_test(NAME ${program}_follows_gnome_contrast
           COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/xvfb-run.sh $<TARGET_FILE:${tests}>
                   --gtest_filter=*FollowsTheDesktopsContrast*)
  set_tests_properties(${program}_follows_gnome_contrast PROPERTIES ENVIRONMENT
                       "XDG_CURRENT_DESKTOP=GNOME;QT_QPA_PLATFORMTHEME=gtk3;GSETTINGS_BACKEND=keyfile;XDG_CONFIG_HOME=${live_home};LATIN_GNOME_SETTINGS=${live_home}/glib-2.0/settings/keyfile")

  add_test(NAME ${program}_under_a_window_manager
           COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/wm-test.sh $<TARGET_FILE:${program}> ${program})
  add_test(NAME ${program}_under_sway
           COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/sway-test.sh $<TARGET_FILE:${program}> ${program})
  # A desktop that stops answering in the middle of the scenario fails it
  # within a minute, with the scenario's report.
  foreach(desktop IN ITEMS sway openbox)
    set(adapter sway-test.sh)
    if(desktop STREQUAL openbox)
      set(adapter wm-test.sh)
    endif()
    add_test(NAME ${program}_fails_fast_when_${desktop}_stops
             COMMAND ${PROJECT_SOURCE_DIR}/tools/desktops/stopped-desktop-test.sh ${adapter}
                     $<TARGET_FILE:${program}> ${program})
  endforeach()

  # Each test on a display or a desktop takes seconds alone and under a
  # minute on two loaded cores; one that hangs fails after two minutes.
  get_directory_property(desktop_tests TESTS)
  list(FILTER desktop_tests INCLUDE REGEX "^${program}_")
  set_tests_properties(${desktop_tests} PROPERTIES TIMEOUT 120)

  # The look tests (text, menus, focus indicators) and the layout tests (every
  # caption and option indicator whole) at the desktop scales.
  foreach(scale IN ITEMS 1.25 1.5 2)
    add_test(NAME ${program}_look_at_${scale}x COMMAND ${tests} --gtest_filter=*Look*:*LaysOut*)
    set_tests_properties(${program}_look_at_${scale}x PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
  endforeach()
endfunction()
