# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's MinGW-w64:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
# The programs are linked statically, so that they run with no MinGW DLL beside them;
# under Wine, CTest starts them through the emulator below.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(wendova_mingw x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${wendova_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${wendova_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${wendova_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
find_program(WENDOVA_WINE NAMES wine wine64 wine-stable)
if(WENDOVA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WENDOVA_WINE})
endif()
