find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)
find_library(STB stb REQUIRED)
find_library(MESHOPTIMIZER meshoptimizer REQUIRED)

pkg_check_modules(window REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer vorbisfile epoxy)
# The bare quad's window, without the sound libraries that it would load and never use.
pkg_check_modules(bare_window REQUIRED IMPORTED_TARGET sdl2 epoxy)
pkg_check_modules(text REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(pictures REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 libpng pugixml fluidsynth sndfile)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(pixman REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(camera REQUIRED IMPORTED_TARGET gstreamer-1.0 gstreamer-app-1.0 gstreamer-video-1.0)

# Each of these brings flags of its own, which would not match the precompiled header's; keep only their folders.
foreach(library window text curl pictures sqlite baking httplib pixman camera)
  set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()

set(NUVO_ENGINE_LIBRARIES PkgConfig::window PkgConfig::text PkgConfig::curl PkgConfig::pictures PkgConfig::camera ${TINYGLTF} ${STB})
