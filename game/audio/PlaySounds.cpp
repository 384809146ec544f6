/*
 * Offers eleven clips as parameterless methods that can be called by name, one clip to each. Every
 * method hands its clip to playAtPoint, which reads this object's position at that moment and
 * needs no AudioSource here. Nothing is kept between calls: no flag holds back a repeat, so two
 * quick calls give two sounds.
 */
#include "game/audio/PlaySounds.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void PlaySounds::fields(Fields& f) {
    f("seeSound", seeSound);
    f("screamSound", screamSound);
    f("walkSound", walkSound);
    f("flicker", flicker);
    f("faceSee", faceSee);
    f("lightSwitch", lightSwitch);
    f("tavlaHead", tavlaHead);
    f("doorSlam", doorSlam);
    f("faceScreen", faceScreen);
    f("standVelmora", standVelmora);
    f("scareFace", scareFace);
}

void PlaySounds::methods(Methods& m) {
    // Method and clip names do not match word for word: inDoor plays seeSound, for one.
    m("inDoor", [this] { inDoor(); });
    m("velmoraScream", [this] { velmoraScream(); });
    m("velmoraWalk", [this] { velmoraWalk(); });
    m("flickerLight", [this] { flickerLight(); });
    m("velmoraFace", [this] { velmoraFace(); });
    m("lightButton", [this] { lightButton(); });
    m("headTavla", [this] { headTavla(); });
    m("slamDoor", [this] { slamDoor(); });
    m("screenFace", [this] { screenFace(); });
    m("velmoraStand", [this] { velmoraStand(); });
    m("faceScare", [this] { faceScare(); });
}

void PlaySounds::inDoor() {
    playAtPoint(*this, seeSound);
}
void PlaySounds::velmoraScream() {
    playAtPoint(*this, screamSound);
}
void PlaySounds::velmoraWalk() {
    playAtPoint(*this, walkSound);
}
void PlaySounds::flickerLight() {
    playAtPoint(*this, flicker);
}
// Three methods have near-alike clip names: this one plays faceSee, screenFace plays faceScreen
// and faceScare plays scareFace.
void PlaySounds::velmoraFace() {
    playAtPoint(*this, faceSee);
}
void PlaySounds::lightButton() {
    playAtPoint(*this, lightSwitch);
}
void PlaySounds::headTavla() {
    playAtPoint(*this, tavlaHead);
}
void PlaySounds::slamDoor() {
    playAtPoint(*this, doorSlam);
}
void PlaySounds::screenFace() {
    playAtPoint(*this, faceScreen);
}
void PlaySounds::velmoraStand() {
    playAtPoint(*this, standVelmora);
}
void PlaySounds::faceScare() {
    playAtPoint(*this, scareFace);
}

}  // namespace velmora::game
