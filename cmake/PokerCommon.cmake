# Compiler settings shared by every target of the project.
function(poker_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -march=x86-64-v2)
  if(POKER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(NOT POKER_BUILD_FUZZ AND NOT POKER_SANITIZE)
    # The usual hardening of a distribution's programs: checked string and memory functions,
    # stack canaries, relocations read-only after start-up, and a position-independent program
    # (CMAKE_POSITION_INDEPENDENT_CODE). The checked functions need the optimiser.
    target_compile_options(${target} PRIVATE -fstack-protector-strong
                           $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
    if(WIN32)
      # MinGW's canaries and checked functions live in libssp (linked in, as the whole runtime is
      # by the toolchain file); a PE file has no ELF relocation hardening.
      target_link_options(${target} PRIVATE -fstack-protector-strong)
      target_link_libraries(${target} PRIVATE ssp)
    else()
      target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now)
    endif()
  endif()
  if(POKER_BUILD_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(POKER_SANITIZE)
    # A report of undefined behaviour ends the program with a failure instead of printing and going on.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# The twins of a file that calls the system: Name_posix.cpp or Name_win32.cpp, the one of the system
# built for; the shared part stays in Name.cpp.
function(poker_keep_system_sources var)
  if(WIN32)
    list(FILTER ${var} EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER ${var} EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# Data generators: each tools/<name>/CMakeLists.txt calls poker_add_data_generator with the files it
# writes under Data/. The generator runs at build time in the build directory, where the game runs.
define_property(GLOBAL PROPERTY POKER_DATA_TARGETS BRIEF_DOCS "data targets" FULL_DOCS "data targets")
function(poker_add_data_generator name)
  cmake_parse_arguments(ARG "" "" "OUTPUTS;ARGS;DEPENDS" ${ARGN})
  set(outputs "")
  foreach(out ${ARG_OUTPUTS})
    list(APPEND outputs "${CMAKE_BINARY_DIR}/${out}")
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${name} ${ARG_ARGS}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    DEPENDS ${name} ${ARG_DEPENDS}
    COMMENT "Generating data with ${name}"
    VERBATIM)
  add_custom_target(data_${name} ALL DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY POKER_DATA_TARGETS data_${name})
endfunction()
