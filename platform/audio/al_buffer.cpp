/*
 * Owns one OpenAL buffer, filled from a clip on construction and deleted with the object.
 */
#include "platform/audio/al_buffer.h"

#include <AL/al.h>

namespace velmora {

AlBuffer::AlBuffer(const AudioClip& clip) {
    ALuint id = 0;
    alGenBuffers(1, &id);
    id_ = id;
    const ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL wants bytes: 1000 samples of 16 bits are 2000.
    alBufferData(id_, format, clip.samples().data(), ALsizei(clip.samples().size() * 2),
                 clip.sampleRate);
}

AlBuffer::~AlBuffer() {
    ALuint id = id_;
    alDeleteBuffers(1, &id);
}

}  // namespace velmora
