# The browser build: emscripten's own CMake platform with the flags every unit needs.
# Used through the "web" preset (CMakePresets.json) or scripts/build-web.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Catching exceptions is off by default; scene files report their faults by throwing,
# so every unit, the libraries' too, uses WebAssembly's own exceptions.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
