# One source of truth for the version: project() passes it to the code through this header.
configure_file(${CMAKE_CURRENT_LIST_DIR}/VelmoraVersion.h.in ${CMAKE_BINARY_DIR}/generated/VelmoraVersion.h @ONLY)
add_library(velmora_version INTERFACE)
target_include_directories(velmora_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
