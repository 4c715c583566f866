set_source_files_properties(src/engine/platform/Version.cpp PROPERTIES COMPILE_DEFINITIONS NUVO_VERSION="${PROJECT_VERSION}")
set_source_files_properties(src/app/main.cpp PROPERTIES
                            COMPILE_DEFINITIONS NUVO_DEVELOPMENT_BUILD=$<BOOL:${NUVO_DEVELOPMENT_BUILD}>)
nuvo_program(nuvo GAME SOURCES src/app/main.cpp LAYERS ${NUVO_LAYERS})

nuvo_sources(play_sources tools/play)
nuvo_program(nuvo-play GAME SOURCES ${play_sources} LAYERS ${NUVO_LAYERS} LIBRARIES PkgConfig::sqlite)

nuvo_sources(bench_sources bench)
if(bench_sources)
  nuvo_program(nuvo-bench HOT SOURCES ${bench_sources} LAYERS ${NUVO_LAYERS}
               LIBRARIES benchmark::benchmark_main PkgConfig::pixman PkgConfig::sqlite)
endif()

# The yardstick that bench/frames.py and bench/startup.py measure the game against: plain C, by the same compiler.
string(REPLACE "clang++" "clang" CMAKE_C_COMPILER "${CMAKE_CXX_COMPILER}")
enable_language(C)
add_executable(nuvo-bare-quad bench/bare_quad.c)
target_link_libraries(nuvo-bare-quad PRIVATE PkgConfig::bare_window)
