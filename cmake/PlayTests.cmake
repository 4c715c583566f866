# What the scripts that reach the studio's camera see instead of the computer's, so that no test opens a real device.
set(NUVO_TEST_CAMERA "videotestsrc is-live=true pattern=smpte ! video/x-raw,width=640,height=360")

# Every script in tests/play is a test; those in its subfolders are only for including. Pictures land in build/shots.
set(shots ${CMAKE_BINARY_DIR}/shots)
file(MAKE_DIRECTORY ${shots})
file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/play/*.play)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  add_test(NAME play/${name} COMMAND nuvo-play ${script} WORKING_DIRECTORY ${shots})
  set_tests_properties(play/${name} PROPERTIES TIMEOUT 900)
endforeach()

# On a slow machine's uneven frames the whole flow, the show, the spa and the age wheel still end; their pictures go
# apart from the others. The spa's and the age wheel's seeds give a long frame as the shower head or the wheel is
# first dragged, and the nail sheet's as a ring's list is swiped; the school's draw out the bar's count and bring the
# boy by the cupboard, and the restaurant's keep its curtain up.
file(MAKE_DIRECTORY ${shots}/irregular)
foreach(run whole_flow:1 show:1 spa:3 age_wheel:2 nails_sheet:13 school:6 school_keeps:5 restaurant:8)
  string(REPLACE ":" ";" run ${run})
  list(GET run 0 name)
  list(GET run 1 seed)
  add_test(NAME play/${name}/irregular
           COMMAND nuvo-play --frame-step irregular --seed ${seed} ${PROJECT_SOURCE_DIR}/tests/play/${name}.play
           WORKING_DIRECTORY ${shots}/irregular)
  set_tests_properties(play/${name}/irregular PROPERTIES TIMEOUT 900)
endforeach()
# A performance that ends as it should gives up on none of its waits, which a move that stalls until its bound would.
set_tests_properties(play/show/irregular PROPERTIES FAIL_REGULAR_EXPRESSION "gave up waiting")

# At a long fixed step the rope passes under the girl's feet between two frames, and she still clears it by the taps.
file(MAKE_DIRECTORY ${shots}/long)
add_test(NAME play/gym/long COMMAND nuvo-play --frame-step 0.25 ${PROJECT_SOURCE_DIR}/tests/play/gym.play
         WORKING_DIRECTORY ${shots}/long)
set_tests_properties(play/gym/long PROPERTIES TIMEOUT 900)

# A child at the mouse in each place that a script of steps/ leads to; afterwards the map is still reached.
file(GLOB steps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/play/steps/to_*.play)
foreach(step ${steps})
  cmake_path(GET step STEM name)
  add_test(NAME monkey/${name} COMMAND nuvo-play ${step} ${PROJECT_SOURCE_DIR}/tests/play/child/short.play
           WORKING_DIRECTORY ${shots})
  set_tests_properties(monkey/${name} PROPERTIES TIMEOUT 900)
endforeach()

# The two programs as a user meets them: each script in tests/programs gets the build folder.
file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/programs/*_test.py)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  if(name STREQUAL "window_play_test")
    continue()
  endif()
  if(name STREQUAL "faults_test")
    # Its cases take minutes each under the sanitizers: each is a test of its own.
    file(STRINGS ${script} cases REGEX "^    def test_")
    foreach(case ${cases})
      string(REGEX REPLACE "^    def (test_[a-z_]+).*" "\\1" case "${case}")
      add_test(NAME programs/${name}/${case} COMMAND python3 -B ${script} ${CMAKE_BINARY_DIR} -k ${case})
      set_tests_properties(programs/${name}/${case} PROPERTIES TIMEOUT 600)
    endforeach()
    continue()
  endif()
  add_test(NAME programs/${name} COMMAND python3 -B ${script} ${CMAKE_BINARY_DIR})
  # A child's afternoon is half an hour of play, near five minutes under the sanitizers.
  set_tests_properties(programs/${name} PROPERTIES TIMEOUT 900)
endforeach()

# A fresh build's ctest knows no times yet: the longest runs go first, so that the rest fill the processors beside them
# instead of leaving them to run on alone at the end (their seconds at a load of 130).
if(NOT NUVO_SANITIZE)
  set_tests_properties(programs/faults_test/test_a_kill_at_any_moment_of_the_first_day_costs_neither_clothes_nor_fans
                       PROPERTIES COST 270)
  set_tests_properties(programs/failing_writes_test programs/afternoon_test PROPERTIES COST 170)
  set_tests_properties(play/whole_flow play/whole_flow/irregular play/tour
                       programs/faults_test/test_a_damaged_show_or_picture_gets_a_clear_line_and_the_game_plays_on
                       PROPERTIES COST 80)
endif()

# ./test --window: every script again in a real window on the real clock, each on a display of its own, and the first
# day and the show also with no sound device. On the real clock the game's own pace hardly matters, so the plain build
# alone plays them. The first day is 22 minutes of play: it goes first, then the longest of the rest (the tour and the
# show, 6-9 minutes at a load of 100), and the lanes beside the first day play the rest.
if(NOT NUVO_SANITIZE)
  set(window_play_test ${PROJECT_SOURCE_DIR}/tests/programs/window_play_test.py)
  set(window_tests)
  file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/play/*.play)
  foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME window/${name} COMMAND python3 -B ${window_play_test} ${CMAKE_BINARY_DIR} ${name} dummy)
    list(APPEND window_tests window/${name})
  endforeach()
  foreach(name whole_flow show)
    add_test(NAME window/${name}/no_sound COMMAND python3 -B ${window_play_test} ${CMAKE_BINARY_DIR} ${name} none)
    list(APPEND window_tests window/${name}/no_sound)
  endforeach()
  # The test's own limits come first, and tell what the game was doing.
  set_tests_properties(${window_tests} PROPERTIES LABELS window TIMEOUT 2700
                       ENVIRONMENT "NUVO_CAMERA_PIPELINE=${NUVO_TEST_CAMERA}")
  set_tests_properties(window/whole_flow window/whole_flow/no_sound PROPERTIES COST 1300)
  set_tests_properties(window/tour window/show window/show/no_sound PROPERTIES COST 400)
endif()
