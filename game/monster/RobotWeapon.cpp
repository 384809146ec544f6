#include "game/monster/RobotWeapon.h"

#include "engine/physics.h"
#include "game/monster/MachineGunScript.h"
#include "game/player/PlayerHealth.h"

namespace velmora::game {

void RobotWeapon::fields(Fields& f) {
    f("bulletTexture", bulletTexture);
    f("muzzleFlash", muzzleFlash);
    f("timeSinceLastShot", timeSinceLastShot);
    f("timeBetweenShots", timeBetweenShots);
    f("fire", fire);
    f("audioPlaying1", audioPlaying1);
    f("SoundHolder", SoundHolder);
    f("playerHealthHolder", playerHealthHolder);
    f("robotDied", robotDied);
}

void RobotWeapon::start() {
    playerHealthHolder = &scene().find("Player")->transform();
    muzzleFlash->setEnabled(false);
    audioPlaying1 = true;
}

void RobotWeapon::update() {
    if (fire) advanceCycle();
    if (!fire) {
        SoundHolder->get<MachineGunScript>().StopshootSound();
        audioPlaying1 = true;
        return;
    }
    if (robotDied) return;
    if (!shotRunning_) startSequence(shotSequence());
    // Only a frame in which time passes fires: a pause would otherwise leave a hole each
    // frame, every one waiting for time to pass before it goes.
    if (timeSinceLastShot >= kSilentPart && time().deltaTime() > 0) shoot();
}

// Switching the gun's object off ends the sequence before it could say so.
void RobotWeapon::onDisable() {
    shotRunning_ = false;
}

void RobotWeapon::advanceCycle() {
    timeSinceLastShot += time().deltaTime();
    if (timeSinceLastShot >= timeBetweenShots) timeSinceLastShot = 0;
}

void RobotWeapon::shoot() {
    RaycastHit hit;
    if (!physics().raycast(transform().position(), transform().forward(), hit, kRange)) return;
    scenes().instantiatePrefab(bulletTexture, hit.point, fromToRotation(axis::up, hit.normal));
    log().debug("Shoot");
    if (hit.tag() != "Player") return;
    // The rounds are harmless; the house's health only closes its claw-mark window, and a
    // player with the simpler health has no such window.
    if (PlayerHealth* health = playerHealthHolder->gameObject().find<PlayerHealth>()) {
        startSequence(health->HealthIncrease());
    }
    log().debug("Bullet on Player");
}

// The flash flickers on and off for as long as the gun fires.
Sequence RobotWeapon::shotSequence() {
    shotRunning_ = true;
    if (audioPlaying1) {
        SoundHolder->get<MachineGunScript>().shootSound();
        audioPlaying1 = false;
    }
    co_await wait(kFlashStep);
    muzzleFlash->setEnabled(true);
    co_await wait(kFlashStep);
    muzzleFlash->setEnabled(false);
    shotRunning_ = false;
}

}  // namespace velmora::game
