# Compile options shared by every target of the project.
add_library(quorvel_options INTERFACE)
target_compile_options(quorvel_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
  # Keeps floating-point results identical across machines so bot runs repeat.
  -ffp-contract=off)
if(QUORVEL_WARNINGS_AS_ERRORS)
  target_compile_options(quorvel_options INTERFACE -Werror)
endif()
if(QUORVEL_SANITIZE)
  target_compile_options(quorvel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(quorvel_options INTERFACE -fsanitize=address,undefined)
endif()
# A shared library names every library it calls, so a call into a layer it does
# not link fails when the library is linked, not when a program loads it.
target_link_options(quorvel_options INTERFACE
  $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--no-undefined>)
target_compile_definitions(quorvel_options INTERFACE
  $<$<CONFIG:Release>:QUORVEL_RELEASE=1>
  QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
