if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC before 13 miscompiles coroutines: it frees the temporaries of a co_await twice. "
                      "Build with clang 19, as ./run does.")
endif()

# ON for the address and undefined-behaviour sanitizers, "thread" for the thread sanitizer.
set(NUVO_SANITIZE OFF CACHE STRING "Build with sanitizers: OFF, ON or thread")
option(NUVO_DEVELOPMENT_BUILD "Give the game its developer panel and its full log" OFF)
set(NUVO_GAME_OPTIMIZATION "-O1" CACHE STRING "Optimisation of code that is not hot; -O0 builds fastest")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Without its timestamp a precompiled header can be cached.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -Wno-missing-designated-field-initializers)
endif()
add_link_options(-fuse-ld=mold)

if(NUVO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NUVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # An index beyond a vector's size but within its capacity is invisible to the address sanitizer.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(NUVO_SANITIZE)
  # At -O0 each of the standard library's accessors is a call of its own, with its checks and its frame on the
  # sanitizer's fake stack: the tests took four times the processor time for no check that -O1 leaves out, since what
  # it removes are loads and stores of locals that nothing can reach. Its build takes about twice as long.
  set(NUVO_HOT_OPTIMIZATION -O1)
  set(NUVO_GAME_OPTIMIZATION -O1)
  # Under the sanitizers each program would carry its own copy of every layer, near 180 MB, and the build would need
  # gigabytes of disk: the layers are shared libraries here. All code is position-independent alike, since targets
  # share precompiled headers and those must be built as the code that uses them.
  set(NUVO_SHARED_LAYERS ON)
  add_compile_options(-fPIC)
else()
  set(NUVO_HOT_OPTIMIZATION -O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the source folder, so that two checkouts of the tree share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${CCACHE})
endif()
