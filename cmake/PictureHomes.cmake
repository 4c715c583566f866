# The scripts that pick from the player's pictures or save to them run in a fresh home with a few pictures (and see
# the test camera, NUVO_TEST_CAMERA), so that no test reads or writes the real ones.
foreach(name studio cover_shoot tour)
  set(home ${CMAKE_BINARY_DIR}/homes/${name})
  set(maker ${PROJECT_SOURCE_DIR}/tests/play/pictures/make_home.py)
  add_test(NAME play/${name}/home COMMAND python3 -B ${maker} ${home})
  set_tests_properties(play/${name}/home PROPERTIES FIXTURES_SETUP home_${name})
  set_tests_properties(play/${name} PROPERTIES FIXTURES_REQUIRED home_${name}
                       ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/.config;NUVO_CAMERA_PIPELINE=${NUVO_TEST_CAMERA}")
endforeach()
foreach(name studio cover_shoot)
  set(home ${CMAKE_BINARY_DIR}/homes/${name})
  add_test(NAME play/${name}/saved COMMAND python3 -B ${PROJECT_SOURCE_DIR}/tests/play/pictures/make_home.py check ${home})
  set_tests_properties(play/${name}/saved PROPERTIES FIXTURES_CLEANUP home_${name})
endforeach()
