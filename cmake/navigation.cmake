# Recast and Detour, for platform/navigation: Debian ships neither a CMake package nor
# a pkg-config file, so they are wrapped in imported targets here.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
set(VELMORA_RECAST_LIBRARIES "")
foreach(part Recast Detour DetourCrowd)
  find_library(${part}_LIBRARY ${part} REQUIRED)
  add_library(velmora::${part} UNKNOWN IMPORTED)
  set_target_properties(velmora::${part} PROPERTIES
    IMPORTED_LOCATION "${${part}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
  list(APPEND VELMORA_RECAST_LIBRARIES velmora::${part})
endforeach()
velmora_backend_headers(recastnavigation)
