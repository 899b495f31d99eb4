# The web build: Debian's emscripten, with the libraries scripts/web builds
# from Debian's own sources into build/web-deps/prefix. Everything the old
# libc++ it comes with lacks is made up for in cmake/web/compat, included
# ahead of the standard headers, so the game's code is the same for every
# target.
set(GETAWAY_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "The wasm32 libraries scripts/web builds")
if(NOT EXISTS "${GETAWAY_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No wasm32 libraries in ${GETAWAY_WEB_DEPS}: build with scripts/web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${GETAWAY_WEB_DEPS}")
set(SDL2_DIR "${GETAWAY_WEB_DEPS}/lib/cmake/SDL2")
set(SDL2_mixer_DIR "${GETAWAY_WEB_DEPS}/lib/cmake/SDL2_mixer")
set(SDL2_ttf_DIR "${GETAWAY_WEB_DEPS}/lib/cmake/SDL2_ttf")
set(GTest_DIR "${GETAWAY_WEB_DEPS}/lib/cmake/GTest")

include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web/compat")
# The game reports bad files by exception; emscripten leaves catching off
# unless asked. Coroutines come from the Coroutines TS (see compat/coroutine),
# which clang 14 still takes with a warning about the next release.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The header-only libraries, seen through the prefix so the wasm build never
# reads the rest of the machine's /usr/include.
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${GETAWAY_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
  "${GETAWAY_WEB_DEPS}/include")
find_package(GTest REQUIRED CONFIG)

# Where the page's two fonts come from: Debian's, or cut-down copies holding
# only the characters the game's texts use (scripts/web makes them).
set(GETAWAY_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
  "The folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf for the page")
