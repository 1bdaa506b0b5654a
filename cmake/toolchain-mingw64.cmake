# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix-threads flavour, whose
# libstdc++ has std::thread). Libraries and headers come from the target's own root and from
# POKER_WINDOWS_PREFIX (SDL2 and SDL2_mixer built for Windows by scripts/windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(POKER_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${POKER_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${POKER_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${POKER_MINGW}-windres)

set(POKER_WINDOWS_PREFIX "" CACHE PATH "Where the Windows builds of SDL2 and SDL2_mixer are installed")
set(CMAKE_FIND_ROOT_PATH /usr/${POKER_MINGW} ${POKER_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run under Wine.
find_program(POKER_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(POKER_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${POKER_WINE})
endif()

# pkg-config finds only the Windows libraries, never the build machine's. (The checks of the
# compiler read this file again without the cache: they leave the setting as it is.)
if(POKER_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${POKER_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
# MinGW's own printf family, which knows %zu and %lld (libstdc++ asks for it too).
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
# The compiler's runtime (libgcc, libstdc++, the thread library) is linked in, so that the package
# holds no DLL of the compiler's; SDL comes in through its import libraries, named by full path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
