# GoogleTest built from the sources Debian ships (package googletest), for a cross build that has no
# installed GoogleTest of its platform; the targets are named as the installed package names them.
set(GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
