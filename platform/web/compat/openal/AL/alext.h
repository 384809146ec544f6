#pragma once
// Emscripten's OpenAL (on Web Audio) ships no extension header. Of the extensions the
// audio backend asks about, it has none of the loopback device's, which it reports as
// absent; these are only the names that the asking needs, as OpenAL Soft defines them.

#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402

typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar* deviceName);
