# Libraries for platform/render; append to VELMORA_PLATFORM_LIBRARIES.
