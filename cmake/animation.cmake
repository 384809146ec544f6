# Libraries for platform/animation; append to VELMORA_PLATFORM_LIBRARIES.
