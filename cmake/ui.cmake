# Libraries for platform/ui; append to VELMORA_PLATFORM_LIBRARIES.
# stb_truetype lays out the interface's texts. libstb already holds the implementations,
# so no source file may define STB_TRUETYPE_IMPLEMENTATION.
pkg_check_modules(VELMORA_UI_STB REQUIRED IMPORTED_TARGET stb)
list(APPEND VELMORA_PLATFORM_LIBRARIES PkgConfig::VELMORA_UI_STB)
