# Warnings every target of ours is built with; CI (test.sh) makes them errors.
option(PC_WARNINGS_AS_ERRORS "Turn warnings in our own targets into errors" OFF)
add_library(pc_warnings INTERFACE)
target_compile_options(pc_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(PC_WARNINGS_AS_ERRORS)
  target_compile_options(pc_warnings INTERFACE -Werror)
endif()
