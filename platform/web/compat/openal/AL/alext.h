#pragma once
// Emscripten's OpenAL (on Web Audio) ships no extension header. Of the extensions the
// audio backend asks about it has neither the loopback device nor the output limiter,
// and reports both absent; these are only the names that the asking needs, as OpenAL
// Soft defines them.

#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402
#define ALC_FLOAT_SOFT 0x1406
#define ALC_OUTPUT_LIMITER_SOFT 0x199A

typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar* deviceName);
