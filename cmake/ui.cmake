# Libraries for platform/ui; append to VELMORA_PLATFORM_LIBRARIES.
