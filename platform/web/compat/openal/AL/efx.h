#pragma once
// Emscripten's OpenAL (on Web Audio) has no effects extension and ships no header for
// it; it says so when asked (ALC_EXT_EFX), and sound then plays dry. These are only the
// names that the asking and the unused code behind it need, as OpenAL Soft defines them.

#include <AL/al.h>

#define AL_AUXILIARY_SEND_FILTER 0x20006
#define AL_DIRECT_FILTER 0x20005
#define AL_EFFECTSLOT_EFFECT 0x0001
#define AL_EFFECT_NULL 0x0000
#define AL_EFFECT_REVERB 0x0001
#define AL_EFFECT_TYPE 0x8001
#define AL_FILTER_LOWPASS 0x0001
#define AL_FILTER_TYPE 0x8001
#define AL_LOWPASS_GAIN 0x0001
#define AL_LOWPASS_GAINHF 0x0002
#define AL_REVERB_DECAY_HFRATIO 0x0006
#define AL_REVERB_DECAY_TIME 0x0005
#define AL_REVERB_DENSITY 0x0001
#define AL_REVERB_DIFFUSION 0x0002
#define AL_REVERB_GAIN 0x0003
#define AL_REVERB_GAINHF 0x0004
#define AL_REVERB_LATE_REVERB_DELAY 0x000A
#define AL_REVERB_LATE_REVERB_GAIN 0x0009
#define AL_REVERB_REFLECTIONS_DELAY 0x0008
#define AL_REVERB_REFLECTIONS_GAIN 0x0007

typedef void (*LPALAUXILIARYEFFECTSLOTI)(ALuint, ALenum, ALint);
typedef void (*LPALDELETEAUXILIARYEFFECTSLOTS)(ALsizei, const ALuint*);
typedef void (*LPALDELETEEFFECTS)(ALsizei, const ALuint*);
typedef void (*LPALDELETEFILTERS)(ALsizei, const ALuint*);
typedef void (*LPALEFFECTF)(ALuint, ALenum, ALfloat);
typedef void (*LPALEFFECTI)(ALuint, ALenum, ALint);
typedef void (*LPALFILTERF)(ALuint, ALenum, ALfloat);
typedef void (*LPALFILTERI)(ALuint, ALenum, ALint);
typedef void (*LPALGENAUXILIARYEFFECTSLOTS)(ALsizei, ALuint*);
typedef void (*LPALGENEFFECTS)(ALsizei, ALuint*);
typedef void (*LPALGENFILTERS)(ALsizei, ALuint*);
