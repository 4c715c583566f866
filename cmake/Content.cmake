# The bake turns content/ into build/content, which the programs find beside themselves.
set(NUVO_BAKE_LIBRARIES PkgConfig::baking PkgConfig::sqlite Threads::Threads ${MESHOPTIMIZER} ${STB} ${TINYGLTF})
nuvo_sources(bake_sources tools/bake)
set(borrowed_sources src/data/database/Sqlite.cpp src/util/ValueText.cpp src/util/StringExtensions.cpp)
list(APPEND bake_sources ${borrowed_sources})
nuvo_program(nuvo-bake HOT SOURCES ${bake_sources} LAYERS engine LIBRARIES ${NUVO_BAKE_LIBRARIES})

if(NUVO_SANITIZE)
  # Baking under the sanitizers would take many minutes, so this build borrows the ordinary build's content.
  set_target_properties(nuvo-bake PROPERTIES EXCLUDE_FROM_ALL ON)
  cmake_path(SET NUVO_CONTENT NORMALIZE ${CMAKE_BINARY_DIR}/../content)
  add_custom_target(content ALL COMMAND ${CMAKE_COMMAND} -E create_symlink ../content ${CMAKE_BINARY_DIR}/content)
else()
  set(NUVO_CONTENT ${CMAKE_BINARY_DIR}/content)
  # Always run: the bake itself knows what is out of date.
  add_custom_target(content ALL COMMAND nuvo-bake ${PROJECT_SOURCE_DIR} ${NUVO_CONTENT} USES_TERMINAL)
endif()

nuvo_sources(bake_tests tests/bake)
file(GLOB tested_bake_sources CONFIGURE_DEPENDS tools/bake/Baker.cpp tools/bake/Job.cpp tools/bake/copies/*.cpp
     tools/bake/pictures/*.cpp tools/bake/database/*.cpp)
nuvo_program(test-bake HOT SOURCES ${bake_tests} ${tested_bake_sources} ${borrowed_sources} LAYERS engine
             LIBRARIES ${NUVO_BAKE_LIBRARIES} GTest::gmock GTest::gtest_main)
add_test(NAME bake COMMAND test-bake --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# Only a program with all the game's components in it can tell whether scenes and templates are sound.
nuvo_program(nuvo-check GAME SOURCES tools/check/main.cpp LAYERS ${NUVO_LAYERS})
add_custom_target(content-check ALL COMMAND nuvo-check USES_TERMINAL)
add_dependencies(content-check content)
