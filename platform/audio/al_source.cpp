/*
 * Wraps one OpenAL source from creation to deletion. setBuffer chooses the sound, apply and route
 * set how it is heard, and playFrom starts it; apply and route leave the play state alone, so they
 * can be called while it sounds.
 */
#include "platform/audio/al_source.h"

#include <AL/al.h>
#include <AL/efx.h>

#include <algorithm>

namespace velmora {

// Flipping Z changes handedness: (1, 2, 3) becomes (1, 2, -3).
Vec3 toOpenAl(Vec3 v) {
    return {v.x, v.y, -v.z};
}

AlSource::AlSource() {
    ALuint id = 0;
    alGenSources(1, &id);
    id_ = id;
}

AlSource::~AlSource() {
    alSourceStop(id_);
    // Detaching lets the buffer be deleted, which OpenAL refuses while a source uses it.
    alSourcei(id_, AL_BUFFER, 0);
    ALuint id = id_;
    alDeleteSources(1, &id);
}

void AlSource::setBuffer(std::uint32_t buffer) {
    // OpenAL does not allow a new buffer on a playing or paused source.
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, ALint(buffer));
}

void AlSource::apply(const VoiceSettings& s) {
    alSourcef(id_, AL_GAIN, s.gain);
    // OpenAL refuses a pitch of 0; the engine holds such a source's position itself.
    alSourcef(id_, AL_PITCH, std::max(s.pitch, 0.001f));
    alSourcei(id_, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // A sound that is not spatial sits at the origin relative to the listener, so it follows him.
    alSourcei(id_, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    const Vec3 p = s.spatial ? toOpenAl(s.position) : Vec3{0, 0, 0};
    alSource3f(id_, AL_POSITION, p.x, p.y, p.z);
    alSourcef(id_, AL_REFERENCE_DISTANCE, std::max(s.minDistance, 0.01f));
    // Keeps the maximum from falling below the minimum distance.
    alSourcef(id_, AL_MAX_DISTANCE, std::max(s.maxDistance, s.minDistance));
}

void AlSource::route(std::uint32_t slot, std::uint32_t filter) {
    // A source copies a filter's settings when it is attached: attached again each frame.
    alSourcei(id_, AL_DIRECT_FILTER, ALint(filter));
    alSource3i(id_, AL_AUXILIARY_SEND_FILTER, ALint(slot), 0, ALint(filter));
}

void AlSource::playFrom(float seconds) {
    alSourceStop(id_);
    // Set on a stopped source, the offset takes effect at the next play.
    alSourcef(id_, AL_SEC_OFFSET, seconds);
    alSourcePlay(id_);
}

void AlSource::pause() {
    alSourcePause(id_);
}
void AlSource::resume() {
    alSourcePlay(id_);
}
void AlSource::stop() {
    alSourceStop(id_);
}

AlSource::State AlSource::state() const {
    ALint state = AL_STOPPED;
    alGetSourcei(id_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return State::Playing;
    if (state == AL_PAUSED) return State::Paused;
    // Both a source never played and one that has stopped count as idle.
    return State::Idle;
}

}  // namespace velmora
