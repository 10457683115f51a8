# Cross-compiling for 32-bit Windows with MinGW-w64 (posix threads flavour).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TOOLCHAIN_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  ${TOOLCHAIN_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything we build runs under Wine on this host.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Double arithmetic in SSE2 registers, so that every sum and comparison is
# made in doubles (the x87 unit keeps 80-bit intermediates). Window procedures,
# COM methods and other callers outside our code may enter with the stack
# aligned to 4 bytes only, so every function realigns it for its vector spills.
# Set here, every project built with this file gets them: ours, its try-compiles
# and the image libraries of scripts/deps.sh (C and C++ only: not the
# assembler or the resource compiler).
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-msse2;-mfpmath=sse;-mstackrealign>")
