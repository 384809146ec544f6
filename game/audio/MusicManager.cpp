/*
 * Starts the first clip looping, then swaps clips on the same source on request.
 */
#include "game/audio/MusicManager.h"

#include "game/common/sound_play.h"

namespace velmora::game {

namespace {
constexpr size_t kExpectedTracks = 4;
}

void MusicManager::fields(Fields& f) {
    f("musicClips", musicClips);
}

void MusicManager::methods(Methods& m) {
    m("PlayMusicTrack", [this](float track) { PlayMusicTrack(static_cast<int>(track)); });
}

void MusicManager::start() {
    if (musicClips.size() < kExpectedTracks) log().warning("Need 4 Music Tracks in the Inspector");
    AudioSource& source = ownSource(*this);
    source.loop = true;
    // at() throws on an empty list, so at least one clip is required; one to three clips only log
    // the warning above.
    source.clip = musicClips.at(0);
    source.play();
}

void MusicManager::PlayMusicTrack(int trackNumber) {
    AudioSource& source = ownSource(*this);
    source.stop();
    // The stop comes first, so a number outside the list, such as -1, leaves silence.
    if (trackNumber < 0 || static_cast<size_t>(trackNumber) >= musicClips.size()) return;
    source.clip = musicClips[trackNumber];
    source.play();
}

}  // namespace velmora::game
