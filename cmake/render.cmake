# SDL2 and OpenGL (through libepoxy), for the window in platform/app and platform/render.
find_package(SDL2 CONFIG REQUIRED)
pkg_check_modules(VELMORA_EPOXY REQUIRED IMPORTED_TARGET epoxy)
velmora_backend_headers(SDL2 epoxy GL EGL KHR)
