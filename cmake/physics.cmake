# Libraries for platform/physics; append to VELMORA_PLATFORM_LIBRARIES.
# Debian's Bullet CMake package is broken; its pkg-config file is right.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
list(APPEND VELMORA_PLATFORM_LIBRARIES PkgConfig::BULLET)
