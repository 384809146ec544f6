# Libraries for platform/audio; append to VELMORA_PLATFORM_LIBRARIES.
find_package(OpenAL REQUIRED)
list(APPEND VELMORA_PLATFORM_LIBRARIES OpenAL::OpenAL)
