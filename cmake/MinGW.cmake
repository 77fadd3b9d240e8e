# Toolchain for 64-bit Windows with MinGW-w64 (Debian's g++-mingw-w64-x86-64, posix threads); the programs
# built run under Wine (Debian's wine64), so that tests of Windows builds run on this machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Qt and GMP built for Windows (script/bootstrap-windows puts them here).
set(VELMORA_WINDOWS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../build/windows-sdk/velmora-mingw-sdk"
    CACHE PATH "Qt and GMP for MinGW-w64")
get_filename_component(VELMORA_WINDOWS_PREFIX "${VELMORA_WINDOWS_PREFIX}" ABSOLUTE)

# With the find modes ONLY, a prefix is searched only when it is a root here.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${VELMORA_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Qt's host tools (moc, rcc, uic, lupdate, lrelease) are Debian's own, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# pkg-config answers from the prefix alone, never with the build machine's own libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${VELMORA_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The MinGW runtime travels as the DLLs beside Qt's (libstdc++, libgcc_s, libwinpthread): Qt's DLLs need
# them anyway, and one copy of the C++ runtime in a process keeps exceptions and allocations in one place.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# The prefix's .pc files name the folder the prefix was built in; pkg-config takes it from where they lie.
set(PKG_CONFIG_ARGN --define-prefix CACHE STRING "Arguments pkg-config gets")
