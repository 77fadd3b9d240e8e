# Warnings as an interface target that every target links PRIVATE. Qt's and the system's headers come
# in as system includes, so these speak of the project's own code (and of the moc output made from it).
add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Wimplicit-fallthrough
  -Wcast-qual -Wcast-align -Wold-style-cast -Wnull-dereference -Wdouble-promotion -Wformat=2
  -Wmisleading-indentation -Wunused
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast>
  $<$<BOOL:${VELMORA_WARNINGS_AS_ERRORS}>:-Werror>)
