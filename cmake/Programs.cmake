set_source_files_properties(src/engine/platform/Version.cpp PROPERTIES COMPILE_DEFINITIONS NUVO_VERSION="${PROJECT_VERSION}")

if(EXISTS ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
  nuvo_program(nuvo GAME SOURCES src/app/main.cpp LAYERS ${NUVO_LAYERS})
endif()

nuvo_sources(bench_sources bench)
if(bench_sources)
  nuvo_program(nuvo-bench HOT SOURCES ${bench_sources} LAYERS ${NUVO_LAYERS}
               LIBRARIES benchmark::benchmark_main PkgConfig::pixman PkgConfig::sqlite)
endif()
