# Warnings for our own targets only; system headers come in as SYSTEM.
add_library(rk_warnings INTERFACE)
target_compile_options(rk_warnings INTERFACE
	-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)

# Physics must give the same result for the same input: no fused multiply-add.
add_library(rk_fp INTERFACE)
target_compile_options(rk_fp INTERFACE -ffp-contract=off)
