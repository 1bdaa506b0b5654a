# The Windows package: one folder holding poker.exe, SDL's two DLLs and the data,
#   poker.exe  SDL2.dll  SDL2_mixer.dll  Data/{Dat,Graphics,Music,Sounds,Text}/
# The program finds "Data" beside it and keeps its settings and profiles in
# %APPDATA%\poker-table (base/GameFolders.h). `cpack` in the build folder writes a portable zip and
# an NSIS installer (Program Files, a Start-menu shortcut, an uninstaller that leaves the
# player's files alone).
#
# The data come from a Linux build (its generators run on the build machine): POKER_LINUX_DATA
# names its Data folder; they are copied beside the build's program, so that it runs from here.
set(POKER_LINUX_DATA "" CACHE PATH "The Data folder of a Linux build of the game")
if(NOT EXISTS "${POKER_LINUX_DATA}/Dat/ico.ico")
  message(FATAL_ERROR "POKER_LINUX_DATA must name the Data folder of a Linux build (no Dat/ico.ico in \"${POKER_LINUX_DATA}\")")
endif()
set(POKER_DATA_FOLDERS Dat Graphics Music Sounds Text)
set(data_copies "")
foreach(folder ${POKER_DATA_FOLDERS})
  list(APPEND data_copies COMMAND ${CMAKE_COMMAND} -E copy_directory "${POKER_LINUX_DATA}/${folder}"
       "${CMAKE_BINARY_DIR}/Data/${folder}")
endforeach()
add_custom_target(data ALL ${data_copies} COMMENT "Copying the Linux build's data" VERBATIM)

set(POKER_WINDOWS_ICON "${POKER_LINUX_DATA}/Dat/ico.ico")
set(POKER_WINDOWS_MANIFEST "${CMAKE_SOURCE_DIR}/packaging/windows/poker.exe.manifest")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/poker.rc.in" "${CMAKE_BINARY_DIR}/poker.rc" @ONLY)
target_sources(poker PRIVATE "${CMAKE_BINARY_DIR}/poker.rc")

# SDL's DLLs beside the build's program too.
foreach(dll SDL2.dll SDL2_mixer.dll)
  find_file(POKER_${dll}_PATH ${dll} PATH_SUFFIXES bin REQUIRED)
  add_custom_command(TARGET poker POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${POKER_${dll}_PATH}" "$<TARGET_FILE_DIR:poker>" VERBATIM)
  install(FILES "${POKER_${dll}_PATH}" DESTINATION .)
endforeach()

install(TARGETS poker RUNTIME DESTINATION .)
foreach(folder ${POKER_DATA_FOLDERS})
  install(DIRECTORY "${POKER_LINUX_DATA}/${folder}" DESTINATION Data PATTERN "*.tmp.*" EXCLUDE)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" DESTINATION . RENAME License.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME "${POKER_PROGRAM_NAME}")
set(CPACK_PACKAGE_VENDOR "The Poker Table developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "${POKER_PROGRAM_NAME}-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Poker Table")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "poker against computer players")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME "Poker Table")
set(CPACK_NSIS_DISPLAY_NAME "Poker Table")
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON "${POKER_WINDOWS_ICON}")
set(CPACK_NSIS_MUI_UNIICON "${POKER_WINDOWS_ICON}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "poker.exe")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_PACKAGE_EXECUTABLES "poker;Poker Table")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "poker.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
include(CPack)
