# Libraries for platform/physics; append to VELMORA_PLATFORM_LIBRARIES.
