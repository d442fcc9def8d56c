# Cross-build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
# The posix thread model: the library starts no threads, but GoogleTest needs std::mutex and
# std::condition_variable, which this compiler's win32 model lacks. Its winpthread is linked
# statically, with the rest of the compiler's runtime (see CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORDA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORDA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORDA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VORDA_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VORDA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
