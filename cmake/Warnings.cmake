# Warnings as an interface target that every target links PRIVATE.
add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  $<$<BOOL:${VELMORA_WARNINGS_AS_ERRORS}>:-Werror>)

