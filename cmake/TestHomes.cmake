# Every test that has no home of its own gets an empty one in the build folder, so that no test reads or writes the
# real one: the pictures it saves, the settings and saves it might make. They still share the caches that only
# spare time: the shaders compiled and the media plugins found.
get_property(all_tests DIRECTORY PROPERTY TESTS)
foreach(test ${all_tests})
  get_test_property(${test} ENVIRONMENT environment)
  if(environment MATCHES "(^|;)HOME=")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER ${test} folder)
  set(home ${CMAKE_BINARY_DIR}/homes/tests/${folder})
  file(MAKE_DIRECTORY ${home})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
               "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config" "XDG_DATA_HOME=${home}/.local/share"
               "XDG_CACHE_HOME=${home}/.cache" "MESA_SHADER_CACHE_DIR=${CMAKE_BINARY_DIR}/homes/shader-cache"
               "GST_REGISTRY=${CMAKE_BINARY_DIR}/homes/gstreamer-registry.bin")
endforeach()
