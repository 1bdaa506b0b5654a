# What `cmake --install` lays out in a prefix, and the Debian package CPack makes of it:
#   bin/poker-table                         the program (the build folder's copy is "poker")
#   share/poker-table/Data/                 the generated data (no profiles)
#   share/applications/, share/metainfo/    the desktop entry and its AppStream metainfo
#   share/icons/hicolor/NxN/apps/           the icon in the usual sizes, from the game's icon art
#   share/man/man6/poker-table.6.gz         the manual page
#   share/doc/poker-table/                  copyright and changelog
# The installed program reads its data from the prefix and keeps its settings and profiles under
# $XDG_DATA_HOME/poker-table (base/GameFolders.h).
set(POKER_APP_ID io.github.pokertable.PokerTable)
set(POKER_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")
set(POKER_PACKAGING_OUT "${CMAKE_BINARY_DIR}/packaging")

add_executable(poker-table src/app/main.cpp)
target_link_libraries(poker-table PRIVATE pokergame)
poker_target_options(poker-table)
install(TARGETS poker-table RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(POKER_BUILD_DATA)
  # Only the generated folders: a run from the build folder adds Data/Profiles beside them.
  foreach(folder Dat Graphics Music Sounds Text)
    install(DIRECTORY "${CMAKE_BINARY_DIR}/Data/${folder}" DESTINATION "${POKER_INSTALL_DATADIR}/Data"
            PATTERN "*.tmp" EXCLUDE)
  endforeach()
  foreach(size ${POKER_ICON_SIZES})
    install(FILES "${CMAKE_BINARY_DIR}/icons/${size}x${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${POKER_PROGRAM_NAME}.png")
  endforeach()
endif()

configure_file("${POKER_PACKAGING_DIR}/metainfo.xml.in" "${POKER_PACKAGING_OUT}/${POKER_APP_ID}.metainfo.xml" @ONLY)
string(TOUPPER "${POKER_PROGRAM_NAME}" POKER_PROGRAM_NAME_UPPER)
if(POKER_TEXT_LANGUAGE EQUAL 1)
  set(POKER_DEFAULT_LANGUAGE English)
else()
  set(POKER_DEFAULT_LANGUAGE Russian)
endif()

# The changelog is installed compressed, without a time stamp in the gzip header.
add_custom_command(OUTPUT "${POKER_PACKAGING_OUT}/changelog.gz"
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" "${POKER_PACKAGING_DIR}/changelog" "${POKER_PACKAGING_OUT}/changelog.gz"
  DEPENDS "${POKER_PACKAGING_DIR}/changelog" VERBATIM)
add_custom_target(packaging_files ALL DEPENDS "${POKER_PACKAGING_OUT}/changelog.gz")

install(FILES "${POKER_PACKAGING_OUT}/${POKER_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${POKER_PACKAGING_DIR}/copyright" "${POKER_PACKAGING_OUT}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${POKER_PROGRAM_NAME}")
# The desktop entry and the manual page name paths of the prefix: written at install time.
install(CODE "
  set(POKER_PACKAGING_DIR \"${POKER_PACKAGING_DIR}\")
  set(POKER_PACKAGING_OUT \"${POKER_PACKAGING_OUT}\")
  set(POKER_APP_ID \"${POKER_APP_ID}\")
  set(POKER_PROGRAM_NAME \"${POKER_PROGRAM_NAME}\")
  set(POKER_PROGRAM_NAME_UPPER \"${POKER_PROGRAM_NAME_UPPER}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(POKER_DEFAULT_LANGUAGE \"${POKER_DEFAULT_LANGUAGE}\")
  set(POKER_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(POKER_DATADIR \"${POKER_INSTALL_DATADIR}\")
  set(POKER_DOCDIR \"${CMAKE_INSTALL_DATADIR}/doc/${POKER_PROGRAM_NAME}\")
  set(POKER_APPDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(POKER_MAN6DIR \"${CMAKE_INSTALL_MANDIR}/man6\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/InstallPrefixFiles.cmake\")
")

# The Debian package: `cpack -G DEB` in the build folder (after a build) writes
# poker-table_<version>_<arch>.deb; its library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${POKER_PROGRAM_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Poker Table developers <poker-table@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "poker against computer players")
# CPack puts the summary first and indents these lines itself; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Poker Table deals Texas Hold'em, Omaha and Seven Card Stud, with limit or
no-limit betting, at a table of two to eight players: one player against
computer players that weigh their chances before every decision.

Named profiles keep the player's money, statistics and a game in progress
that can be continued later. The rules, the hand rankings and a glossary are
in the game, in Russian and English.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens libGL.so.1 (GLX) itself when it makes the window's context, so dpkg-shlibdeps cannot
# see it; libgl1 brings the GLX dispatch and, through it, Mesa's drivers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian keeps games in /usr/games; the data folder is found from there just as from bin/.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/DebGamesDir.cmake")
set(CPACK_POKER_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(CPACK_POKER_PROGRAM_NAME "${POKER_PROGRAM_NAME}")
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
