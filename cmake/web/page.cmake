# The browser build's output in the build folder: index.html (the page), velmora.js and
# velmora.wasm (the program), velmora.data (assets and the font, fetched by the script).
# Sounds are not packaged: the game makes each from its recipe as it loads it.
add_executable(velmora platform/web/main.cpp platform/web/web_run.cpp)
target_link_libraries(velmora PRIVATE velmora_game velmora_program)
target_include_directories(velmora PRIVATE ${VELMORA_platform_ROOT})

set(VELMORA_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${VELMORA_FONT})
  message(FATAL_ERROR "${VELMORA_FONT} is missing: install fonts-dejavu-core")
endif()
set(page ${CMAKE_SOURCE_DIR}/platform/web/page)
target_link_options(velmora PRIVATE
  -sENVIRONMENT=web
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=_main,_velmora_inspect,_velmora_where
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js
  "SHELL:--pre-js ${page}/before_start.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${VELMORA_FONT}@${VELMORA_FONT}")
file(GLOB_RECURSE VELMORA_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS
  ${page}/before_start.js ${VELMORA_ASSET_FILES})

# The page itself is ours, not emscripten's template.
foreach(file index.html page.css page.js)
  configure_file(${page}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()
