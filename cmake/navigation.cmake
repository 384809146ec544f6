# Libraries for platform/navigation; append to VELMORA_PLATFORM_LIBRARIES.
# Debian ships Recast and Detour without CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(part Recast Detour DetourCrowd)
  find_library(${part}_LIBRARY ${part} REQUIRED)
  add_library(velmora::${part} UNKNOWN IMPORTED)
  set_target_properties(velmora::${part} PROPERTIES
    IMPORTED_LOCATION "${${part}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
  list(APPEND VELMORA_PLATFORM_LIBRARIES velmora::${part})
endforeach()
