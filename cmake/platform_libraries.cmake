# The third-party libraries behind platform/. Each platform part appends what it needs
# to VELMORA_PLATFORM_LIBRARIES.
set(VELMORA_PLATFORM_LIBRARIES "")
