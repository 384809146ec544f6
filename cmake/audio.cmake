# Libraries for platform/audio; append to VELMORA_PLATFORM_LIBRARIES.
