# stb: PNG files for platform/render, stb_truetype for the interface's texts in
# platform/ui. libstb carries the implementations already: nothing defines
# STB_*_IMPLEMENTATION.
pkg_check_modules(VELMORA_STB REQUIRED IMPORTED_TARGET stb)
velmora_backend_headers(stb)
