# Libraries for platform/render and the window in platform/app; append to
# VELMORA_PLATFORM_LIBRARIES.
find_package(SDL2 CONFIG REQUIRED)
pkg_check_modules(VELMORA_EPOXY REQUIRED IMPORTED_TARGET epoxy)
# libstb carries the implementations already: nothing defines STB_*_IMPLEMENTATION.
pkg_check_modules(VELMORA_RENDER_STB REQUIRED IMPORTED_TARGET stb)
list(APPEND VELMORA_PLATFORM_LIBRARIES SDL2::SDL2 PkgConfig::VELMORA_EPOXY
     PkgConfig::VELMORA_RENDER_STB)
