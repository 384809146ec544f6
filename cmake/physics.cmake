# Bullet, for platform/physics. Debian's Bullet CMake package is broken; its pkg-config
# file is right.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
velmora_backend_headers(bullet)
