# The third-party libraries behind platform/. Each platform part has its own file and
# appends what it needs to VELMORA_PLATFORM_LIBRARIES.
set(VELMORA_PLATFORM_LIBRARIES "")
foreach(part physics navigation audio animation render ui)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}.cmake)
endforeach()
