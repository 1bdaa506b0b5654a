# Run by `cmake --install` (and by CPack's install into its staging folder): writes the files that
# name paths of the prefix being installed into, which the build cannot know, and installs them.
#   the desktop entry   Exec= the program's full path, so it starts whatever PATH holds
#   the manual page     the data and documentation folders of the prefix
# The caller sets POKER_PACKAGING_DIR, POKER_PACKAGING_OUT, POKER_APP_ID, POKER_PROGRAM_NAME,
# POKER_PROGRAM_NAME_UPPER, PROJECT_VERSION, POKER_DEFAULT_LANGUAGE and the relative install dirs
# POKER_BINDIR, POKER_DATADIR (the game's data folder), POKER_DOCDIR, POKER_APPDIR, POKER_MAN6DIR.
foreach(dir BINDIR DATADIR DOCDIR APPDIR MAN6DIR)
  if(IS_ABSOLUTE "${POKER_${dir}}")
    set(full_${dir} "${POKER_${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${POKER_${dir}}")
  endif()
endforeach()
set(POKER_PROGRAM_PATH "${full_BINDIR}/${POKER_PROGRAM_NAME}")
set(POKER_DATA_PATH "${full_DATADIR}")
set(POKER_DOC_PATH "${full_DOCDIR}")

# Written beside the build's own copies, under a name of the prefix, so two installs of one build
# into different prefixes do not meet.
string(MD5 prefix_key "${CMAKE_INSTALL_PREFIX}")
set(out "${POKER_PACKAGING_OUT}/prefix-${prefix_key}")
file(MAKE_DIRECTORY "${out}")
configure_file("${POKER_PACKAGING_DIR}/poker-table.desktop.in" "${out}/${POKER_APP_ID}.desktop" @ONLY)
configure_file("${POKER_PACKAGING_DIR}/poker-table.6.in" "${out}/${POKER_PROGRAM_NAME}.6" @ONLY)
# Compressed without a time stamp in the gzip header, so the same prefix gives the same bytes.
execute_process(COMMAND gzip -9nf "${out}/${POKER_PROGRAM_NAME}.6" RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip of the manual page failed")
endif()

file(INSTALL "${out}/${POKER_APP_ID}.desktop" DESTINATION "${full_APPDIR}")
file(INSTALL "${out}/${POKER_PROGRAM_NAME}.6.gz" DESTINATION "${full_MAN6DIR}")
