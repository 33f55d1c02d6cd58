# Cross-compiling for 64-bit Windows with Debian's mingw-w64 compilers (the posix thread
# model, for std::thread). Libraries are looked for only in the target's folders: mingw-w64's
# own, the prefix named by TANDREL_WINDOWS_PREFIX and, for the window, the static Qt for
# Windows and poppler for Windows, in the folders TANDREL_WINDOWS_QT_PREFIX lists (separated by
# ";"; scripts/windows-build.sh sets both).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# GCC's interprocedural register allocation lets a caller keep values in registers its callee
# is seen not to touch. On Windows the linker then keeps one copy of each inline template
# function (std::mt19937's refill, say) out of many objects, and the copy kept may touch
# them: Qt's QRandomGenerator, compiled against its own copy, crashed when given ours. Off for
# everything built with this file (Qt, poppler, qpdf and the rest, and Tandrel).
set(CMAKE_C_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_CXX_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $ENV{TANDREL_WINDOWS_PREFIX}
    $ENV{TANDREL_WINDOWS_QT_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The target's pkg-config, or the host's libraries (zlib, qpdf) would be found.
set(PKG_CONFIG_EXECUTABLE x86_64-w64-mingw32-pkg-config CACHE FILEPATH "")
