# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the
# POSIX threads variant, whose std::thread and std::mutex libstdc++ needs). Its long double is
# the same x87 80-bit type as on Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# The target's own libraries and headers first, then a prefix of libraries built for it
# (MIRETAN_WINDOWS_PREFIX, e.g. GoogleTest and libxlsxwriter built by scripts/windows.sh).
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${MIRETAN_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MIRETAN_WINDOWS_PREFIX)

# The command-line programs, the workbook module and the tests carry libgcc, libstdc++ and
# winpthread inside, so they start under wine with nothing beside them (the module's entry point
# lets no exception out, and both sides allocate from msvcrt's one heap). Qt's DLLs and the window share one runtime instead
# (MIRETAN_WINDOWS_SHARED_RUNTIME=1 in the environment, as scripts/windows-window.sh sets it):
# exceptions then cross DLL boundaries safely.
if(NOT "$ENV{MIRETAN_WINDOWS_SHARED_RUNTIME}")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
  set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
endif()
