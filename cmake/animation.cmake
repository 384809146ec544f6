# Libraries for platform/animation; append to VELMORA_PLATFORM_LIBRARIES.
# Animation is our own code on yaml-cpp, which every platform part already links.
