# Libraries for platform/navigation; append to VELMORA_PLATFORM_LIBRARIES.
