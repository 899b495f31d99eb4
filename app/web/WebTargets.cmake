# The two wasm builds of the game: the page's (build/web/ once scripts/web
# lays it out) and one for Node.js, which runs headless with the machine's
# own files, for the tests and the comparison with the native game.

set(font_dir /usr/share/fonts/truetype/dejavu)
set(web_common_flags -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

# The page: the content and the two interface fonts packed as its data file,
# at the paths the game looks in; the profile folder is IndexedDB's.
target_link_options(getaway PRIVATE ${web_common_flags} -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','addRunDependency','removeRunDependency']"
  # SDL's audio resumes a held-back AudioContext on the first touch; the
  # linker drops both helpers unless told they are wanted. (Named in a file:
  # their '$' does not survive CMake's and the shell's quoting.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/kept-library-functions.json"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/assets@/content/assets"
  "SHELL:--preload-file ${GETAWAY_WEB_FONT_DIR}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${GETAWAY_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_target_properties(getaway PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)

add_executable(getaway_node ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(getaway_node PRIVATE getaway_frontend getaway_warnings)
target_link_options(getaway_node PRIVATE ${web_common_flags} -sENVIRONMENT=node -sNODERAWFS=1
  -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1)
set_target_properties(getaway_node PROPERTIES OUTPUT_NAME getaway
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
