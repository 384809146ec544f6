# The libraries of the browser build, compiled from their sources in
# VELMORA_THIRD_PARTY_DIR (../shared/third_party beside the repository unless told
# otherwise), under the same target names the desktop build finds on the system.
set(VELMORA_THIRD_PARTY_DIR "${CMAKE_SOURCE_DIR}/../shared/third_party"
    CACHE PATH "Sources of Bullet, Recast/Detour and yaml-cpp for the browser build")
foreach(library bullet3/src recastnavigation/Recast yaml-cpp/CMakeLists.txt)
  if(NOT EXISTS "${VELMORA_THIRD_PARTY_DIR}/${library}")
    message(FATAL_ERROR "VELMORA_THIRD_PARTY_DIR (${VELMORA_THIRD_PARTY_DIR}) has no ${library}")
  endif()
endforeach()

# Their warnings are theirs: our -Werror is not applied to them.
function(velmora_third_party_library name)
  add_library(${name} STATIC ${ARGN})
  target_compile_options(${name} PRIVATE -w)
endfunction()

# Bullet, from its one-file-per-part sources.
set(bullet ${VELMORA_THIRD_PARTY_DIR}/bullet3/src)
velmora_third_party_library(velmora_bullet
  ${bullet}/btLinearMathAll.cpp ${bullet}/btBulletCollisionAll.cpp ${bullet}/btBulletDynamicsAll.cpp)
target_include_directories(velmora_bullet SYSTEM PUBLIC ${bullet})
add_library(PkgConfig::BULLET ALIAS velmora_bullet)
velmora_backend_headers(bullet)

# Recast, Detour and DetourCrowd.
set(VELMORA_RECAST_LIBRARIES "")
foreach(part Recast Detour DetourCrowd)
  set(folder ${VELMORA_THIRD_PARTY_DIR}/recastnavigation/${part})
  file(GLOB sources ${folder}/Source/*.cpp)
  velmora_third_party_library(velmora_${part} ${sources})
  target_include_directories(velmora_${part} SYSTEM PUBLIC ${folder}/Include)
  add_library(velmora::${part} ALIAS velmora_${part})
  list(APPEND VELMORA_RECAST_LIBRARIES velmora::${part})
endforeach()
target_link_libraries(velmora_DetourCrowd PUBLIC velmora_Detour)
velmora_backend_headers(recastnavigation)

# yaml-cpp with its own build, less its tests and tools.
set(YAML_CPP_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(YAML_CPP_BUILD_TOOLS OFF CACHE BOOL "" FORCE)
set(YAML_CPP_BUILD_CONTRIB OFF CACHE BOOL "" FORCE)
set(YAML_CPP_INSTALL OFF CACHE BOOL "" FORCE)
add_subdirectory(${VELMORA_THIRD_PARTY_DIR}/yaml-cpp ${CMAKE_BINARY_DIR}/third_party/yaml-cpp
                 EXCLUDE_FROM_ALL)
target_compile_options(yaml-cpp PRIVATE -w)

# Header-only libraries from Debian's folders, each shown alone: the whole system
# include folder would hide emscripten's C library behind the desktop's.
set(VELMORA_WEB_SYSTEM_HEADERS ${CMAKE_BINARY_DIR}/system_headers)
file(MAKE_DIRECTORY ${VELMORA_WEB_SYSTEM_HEADERS})
file(CREATE_LINK /usr/include/glm ${VELMORA_WEB_SYSTEM_HEADERS}/glm SYMBOLIC)
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${VELMORA_WEB_SYSTEM_HEADERS})
set_property(TARGET glm::glm PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${VELMORA_WEB_SYSTEM_HEADERS})

# tinygltf and the JSON reader it is written on, for platform/model, which reaches stb
# as the system folder's stb/.
set(VELMORA_WEB_GLTF_HEADERS ${CMAKE_BINARY_DIR}/gltf_headers)
file(MAKE_DIRECTORY ${VELMORA_WEB_GLTF_HEADERS})
foreach(header tiny_gltf.h nlohmann stb)
  file(CREATE_LINK /usr/include/${header} ${VELMORA_WEB_GLTF_HEADERS}/${header} SYMBOLIC)
endforeach()
add_library(velmora_tinygltf INTERFACE)
target_include_directories(velmora_tinygltf SYSTEM INTERFACE ${VELMORA_WEB_GLTF_HEADERS})
velmora_backend_headers(tiny_gltf.h nlohmann)

# stb: Debian's libstb carries the implementations on the desktop; here one unit does.
velmora_third_party_library(velmora_stb ${CMAKE_SOURCE_DIR}/platform/web/stb_implementations.c)
target_include_directories(velmora_stb SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::VELMORA_STB ALIAS velmora_stb)
velmora_backend_headers(stb)

# OpenAL is emscripten's, on Web Audio.
add_library(velmora_web_openal INTERFACE)
target_link_libraries(velmora_web_openal INTERFACE openal)
target_include_directories(velmora_web_openal SYSTEM INTERFACE
  ${CMAKE_SOURCE_DIR}/platform/web/compat/openal)
add_library(OpenAL::OpenAL ALIAS velmora_web_openal)
velmora_backend_headers(AL)
