# The warnings of every target of ours, errors with SYROKOT_WERROR (as in CI): the target
# syrokot::warnings, for the game's build and the fuzzer's alike.
option(SYROKOT_WERROR "Treat compiler warnings as errors" OFF)
add_library(syrokot_warnings INTERFACE)
add_library(syrokot::warnings ALIAS syrokot_warnings)
target_compile_options(syrokot_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${SYROKOT_WERROR}>:-Werror>)
