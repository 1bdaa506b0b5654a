# The Windows pass, under Wine: the unit tests of the modules that meet the system (files, paths,
# folders, locks, settings, profiles and saved games, hand histories, the command line) and the
# Windows tests of their own folder; the long simulations and the rendering suites stay on Linux,
# where the same code runs them. Then the installed package plays a hand under a virtual X server.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp")
poker_keep_system_sources(support_sources)
add_library(poker_test_support STATIC ${support_sources})
target_include_directories(poker_test_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(poker_test_support PUBLIC pokergame gtest)
target_compile_definitions(poker_test_support PUBLIC POKER_BUILD_DIR="${CMAKE_BINARY_DIR}"
  POKER_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
poker_target_options(poker_test_support)

set(windows_sources "")
foreach(folder base profile handhistory settings text windows)
  file(GLOB s CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  list(APPEND windows_sources ${s})
endforeach()
list(APPEND windows_sources "${CMAKE_CURRENT_SOURCE_DIR}/app/CommandLineTest.cpp"
     "${CMAKE_CURRENT_SOURCE_DIR}/app/LanguageChoiceTest.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/table/TableFixture.cpp")
# Tests that reach the system through POSIX calls of their own (fork and kill): the Windows folder has their Windows forms where the system differs. And the
# simulated games' history, a long run.
list(REMOVE_ITEM windows_sources
     "${CMAKE_CURRENT_SOURCE_DIR}/base/FilesTest.cpp"
     "${CMAKE_CURRENT_SOURCE_DIR}/profile/CrashSafetyTest.cpp"
     "${CMAKE_CURRENT_SOURCE_DIR}/profile/GamesRecordTest.cpp"
     "${CMAKE_CURRENT_SOURCE_DIR}/handhistory/SimulatedHistoryTest.cpp")
add_executable(poker_windows_tests ${windows_sources})
target_link_libraries(poker_windows_tests PRIVATE poker_test_support gtest_main)
# A console program, so that its report reaches the terminal.
target_link_options(poker_windows_tests PRIVATE -Wl,--subsystem,console)
target_compile_definitions(poker_windows_tests PRIVATE POKER_TESTS_SANITIZED=0)
poker_target_options(poker_windows_tests)
add_custom_command(TARGET poker_windows_tests POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${POKER_SDL2.dll_PATH}" "${POKER_SDL2_mixer.dll_PATH}"
          "$<TARGET_FILE_DIR:poker_windows_tests>" VERBATIM)

set(wine_environment "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
add_test(NAME windows_unit_tests COMMAND poker_windows_tests)
set_tests_properties(windows_unit_tests PROPERTIES ENVIRONMENT "${wine_environment}" TIMEOUT 600)

# The installed package, played under a virtual X server (the installer must have been made:
# `cpack` in this folder, as scripts/windows.sh does). Pictures go to Testing/Temporary.
add_test(NAME windows_installed_package
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/windows/InstalledPackageTest.sh" "${CMAKE_BINARY_DIR}"
          "${POKER_LINUX_DATA}/.." "${CMAKE_BINARY_DIR}/Testing/Temporary")
set_tests_properties(windows_installed_package PROPERTIES TIMEOUT 600)
