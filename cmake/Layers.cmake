# One precompiled header for hot code and one for the rest, shared by all targets of that kind.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
foreach(kind HOT GAME)
  add_library(precompiled-${kind} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(precompiled-${kind} PRIVATE fmt::fmt)
  target_compile_options(precompiled-${kind} PRIVATE ${NUVO_${kind}_OPTIMIZATION})
  target_precompile_headers(precompiled-${kind} PRIVATE cmake/Precompiled.h)
endforeach()

# Gives a target the project's include roots and the optimisation of its kind, HOT or GAME.
function(nuvo_target target kind)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${NUVO_${kind}_OPTIMIZATION})
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM precompiled-${kind})
endfunction()

function(nuvo_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

if(NUVO_SANITIZE)
  # In every program, so that a run by hand judges as ctest does.
  add_library(sanitizer-settings OBJECT tools/check/SanitizerSettings.cpp)
endif()

# A program of the given sources, linked with the given layers. Layers are object or shared libraries, because
# components register themselves and a linker would drop from an archive those that only content names.
function(nuvo_program name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;LAYERS;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  nuvo_target(${name} ${kind})
  target_link_libraries(${name} PRIVATE ${ARG_LAYERS} ${ARG_LIBRARIES})
  if(NUVO_SANITIZE)
    target_link_libraries(${name} PRIVATE sanitizer-settings)
  endif()
endfunction()

nuvo_sources(support_sources tests/support)
add_library(test-support OBJECT ${CMAKE_BINARY_DIR}/empty.cpp ${support_sources})
nuvo_target(test-support GAME)
target_link_libraries(test-support PRIVATE PkgConfig::httplib)
# These switches decide the layout of the library's classes.
set_source_files_properties(tests/support/LoopbackServer.cpp PROPERTIES COMPILE_OPTIONS "${httplib_CFLAGS_OTHER}")

# The library of src/<name>, and test-<name> from tests/<name>, which sees this layer and those before it.
# HOT_FOLDER is a folder of the layer that is optimised as hot code although the rest is not. FILTER and SHARDS split
# its tests into SHARDS tests of their own, <name>/0 and on, each running every SHARDS-th of those that FILTER keeps.
function(nuvo_layer name)
  cmake_parse_arguments(ARG "HOT" "HOT_FOLDER;FILTER;SHARDS" "PRIVATE" ${ARGN})
  nuvo_sources(sources src/${name})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NUVO_SHARED_LAYERS)
    add_library(${name} SHARED ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME nuvo-${name} INSTALL_RPATH "$ORIGIN")
    target_link_libraries(${name} PRIVATE ${NUVO_LAYERS})
  else()
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
  endif()
  if(ARG_HOT)
    nuvo_target(${name} HOT)
  else()
    nuvo_target(${name} GAME)
  endif()
  if(ARG_HOT_FOLDER)
    nuvo_sources(hot_sources src/${name}/${ARG_HOT_FOLDER})
    set_source_files_properties(${hot_sources} PROPERTIES COMPILE_OPTIONS ${NUVO_HOT_OPTIMIZATION}
                                SKIP_PRECOMPILE_HEADERS ON)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})
  set(layers ${NUVO_LAYERS} ${name})
  set(NUVO_LAYERS ${layers} PARENT_SCOPE)

  nuvo_sources(tests tests/${name})
  if(tests)
    nuvo_program(test-${name} GAME SOURCES ${tests} LAYERS ${layers} test-support
                 LIBRARIES GTest::gmock GTest::gtest_main PkgConfig::sqlite Threads::Threads)
    if(ARG_SHARDS)
      nuvo_test_shards(${name} test-${name} "${ARG_FILTER}" ${ARG_SHARDS} 900)
    else()
      add_test(NAME ${name} COMMAND test-${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      set_tests_properties(${name} PROPERTIES TIMEOUT 900)
    endif()
  endif()
endfunction()

# Tests NAME/0 to NAME/(COUNT - 1), which share out the tests of PROGRAM that FILTER keeps.
function(nuvo_test_shards name program filter count timeout)
  math(EXPR last "${count} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}/${shard} COMMAND ${program} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name}/${shard} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT
                         "GTEST_FILTER=${filter};GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
