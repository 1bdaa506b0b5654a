# CPack pre-build script for the Debian package: moves the program from usr/<bindir> to usr/games
# in the staging folder, where Debian puts the programs of its games section.
file(GLOB_RECURSE poker_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${CPACK_POKER_BINDIR}/${CPACK_POKER_PROGRAM_NAME}")
foreach(program ${poker_programs})
  get_filename_component(bindir "${program}" DIRECTORY)
  get_filename_component(usr "${bindir}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/${CPACK_POKER_PROGRAM_NAME}")
  file(GLOB left "${bindir}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bindir}")
  endif()
endforeach()
