/*
 * Plays a step sound when the character controller touches a tagged surface while a movement axis
 * is in use. AudioTimer links the two callbacks: a sound sets it to that surface's pause, update
 * counts it down, and no further sound starts until it is back at zero. The grounded flags record
 * the surface of the last step that named one.
 */
#include "game/player/FootStepScript2.h"

#include <array>

#include "engine/input.h"

namespace velmora::game {

void FootStepScript2::fields(Fields& f) {
    f("AudioTimer", AudioTimer);
    f("FootStepGrass", FootStepGrass);
    f("FootStepWood", FootStepWood);
    f("FootStepConcrete", FootStepConcrete);
    f("SwimmingSound", SwimmingSound);
    f("IslandfootGrounded", IslandfootGrounded);
    f("WoodfootGrounded", WoodfootGrounded);
    f("ConcretefootGrounded", ConcretefootGrounded);
}

void FootStepScript2::update() {
    if (input().getKeyDown("space")) {
        gameObject().get<AudioSource>().pause();
        // Clearing the timer lets the first surface touched after the key press sound without
        // waiting out the old pause.
        AudioTimer = 0;
    } else if (AudioTimer > 0) {
        AudioTimer -= time().deltaTime();
        // The clamp is needed because stepOn compares with exactly 0; a small negative remainder
        // would block every later step.
        if (AudioTimer < 0) AudioTimer = 0;
    }
}

void FootStepScript2::onControllerColliderHit(ControllerHit& hit) {
    struct Line {
        const char* tag;
        const char* axis;
        // A pointer to member lets the one static table serve all instances, each supplying its
        // own clip.
        Asset<AudioClip> FootStepScript2::*sound;
        float pause;
        Surface surface;
    };
    using S = FootStepScript2;
    static constexpr std::array<Line, 8> kLines = {{
        {"Island", "Vertical", &S::FootStepGrass, 0.9f, Surface::Island},
        {"Island", "Horizontal", &S::FootStepGrass, 0.9f, Surface::Unchanged},
        {"golv", "Vertical", &S::FootStepWood, 0.8f, Surface::Wood},
        {"golv", "Horizontal", &S::FootStepWood, 0.8f, Surface::Unchanged},
        {"havsbotten", "Vertical", &S::SwimmingSound, 1.2f, Surface::Unchanged},
        {"havsbotten", "Horizontal", &S::SwimmingSound, 1.2f, Surface::Unchanged},
        {"concrete", "Vertical", &S::FootStepConcrete, 0.9f, Surface::Concrete},
        {"concrete", "Horizontal", &S::FootStepConcrete, 0.9f, Surface::Unchanged},
    }};
    // Vertical rows come before their Horizontal ones, so when both axes are in use the Vertical
    // row plays and sets the flags. The timer it starts would also block the second row.
    for (const Line& line : kLines) {
        if (!hit.gameObject().compareTag(line.tag)) continue;
        if (stepOn(line.axis, this->*line.sound, line.pause, line.surface)) return;
    }
}

bool FootStepScript2::stepOn(std::string_view axisName, const Asset<AudioClip>& sound, float pause,
                             Surface surface) {
    if (input().getAxis(axisName) == 0 || AudioTimer != 0) return false;
    AudioSource& source = gameObject().get<AudioSource>();
    source.clip = sound;
    source.playOneShot(sound);
    AudioTimer = pause;
    // The three flags are set together so that at most one is true. Unchanged keeps them, so
    // sideways steps and the swimming sound leave the earlier surface recorded.
    if (surface != Surface::Unchanged) {
        IslandfootGrounded = surface == Surface::Island;
        WoodfootGrounded = surface == Surface::Wood;
        ConcretefootGrounded = surface == Surface::Concrete;
    }
    return true;
}

}  // namespace velmora::game
