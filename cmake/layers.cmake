# The layers as the compiler sees them: game -> engine <- platform.
#
# Every layer's headers are spelt from the top of the tree ("engine/scene.h",
# "platform/physics/shapes.h"), so the top of the tree cannot be an include root: it
# would show every layer to every target. Each layer gets a root of its own instead,
# a folder in the build tree that holds one link to the layer's source folder; a target
# is given the roots of the layers it may see, and any other layer's header is simply
# not found.
set(VELMORA_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include_roots)

function(velmora_include_root layer)
  set(root ${VELMORA_INCLUDE_ROOTS}/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  set(VELMORA_${layer}_ROOT ${root} PARENT_SCOPE)
endfunction()

velmora_include_root(engine)
velmora_include_root(platform)
velmora_include_root(game)

# The libraries' headers sit in the system's include folder, which every compiler
# searches. For the game each of them is shadowed by a header that stops the build, so
# that reaching past the engine is a compile error naming the rule, not a link error
# or nothing at all. A backend adds the folders (relative to the system include
# folder) that hold its library's headers, or the header itself when it lies loose there.
set(VELMORA_SYSTEM_INCLUDE_DIR /usr/include)
set(VELMORA_FORBIDDEN_HEADERS_ROOT ${VELMORA_INCLUDE_ROOTS}/forbidden)
set(VELMORA_BACKEND_HEADER_FOLDERS "")

macro(velmora_backend_headers)
  list(APPEND VELMORA_BACKEND_HEADER_FOLDERS ${ARGN})
endmacro()

function(velmora_forbid_backend_headers target)
  foreach(folder ${VELMORA_BACKEND_HEADER_FOLDERS})
    file(GLOB_RECURSE headers RELATIVE ${VELMORA_SYSTEM_INCLUDE_DIR}
         ${VELMORA_SYSTEM_INCLUDE_DIR}/${folder}/*.h ${VELMORA_SYSTEM_INCLUDE_DIR}/${folder}/*.hpp)
    # A library of one header lying loose in the system folder is named by the header.
    if(NOT IS_DIRECTORY ${VELMORA_SYSTEM_INCLUDE_DIR}/${folder} AND EXISTS ${VELMORA_SYSTEM_INCLUDE_DIR}/${folder})
      list(APPEND headers ${folder})
    endif()
    foreach(header ${headers})
      set(shadow ${VELMORA_FORBIDDEN_HEADERS_ROOT}/${header})
      if(NOT EXISTS ${shadow})
        file(WRITE ${shadow}
          "#error \"${header} belongs to a platform backend: game code reaches it through the engine's interface (engine/*.h)\"\n")
      endif()
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${VELMORA_FORBIDDEN_HEADERS_ROOT})
endfunction()

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/web/libraries.cmake)
else()
  foreach(library physics navigation audio render ui model)
    include(${CMAKE_CURRENT_LIST_DIR}/${library}.cmake)
  endforeach()
endif()
