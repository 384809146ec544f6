# OpenAL Soft, for platform/audio.
find_package(OpenAL REQUIRED)
velmora_backend_headers(AL)
