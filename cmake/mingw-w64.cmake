# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (scripts/check-windows).
# The POSIX-threads variant, because the widget-free libraries use std::thread and std::jthread,
# which the Win32-threads variant of GCC 12 lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZIMORA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${ZIMORA_MINGW_PREFIX}-g++-posix)
# Only GoogleTest's build, which names C among its languages, asks for it.
set(CMAKE_C_COMPILER ${ZIMORA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_RC_COMPILER ${ZIMORA_MINGW_PREFIX}-windres)

# Libraries and headers come from the Windows tree only, never from the Linux system's.
set(CMAKE_FIND_ROOT_PATH /usr/${ZIMORA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
