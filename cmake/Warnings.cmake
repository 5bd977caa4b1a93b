# Warnings every target of ours is built with.
add_library(pc_warnings INTERFACE)
target_compile_options(pc_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
