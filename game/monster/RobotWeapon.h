#pragma once
// The stationary gun: while `fire` is on it fires along its barrel for the later part of
// each burst cycle, marks where each shot lands, flashes its muzzle and loops its sound.

#include <string>

#include "engine/engine.h"
#include "engine/render.h"

namespace velmora::game {

class RobotWeapon : public Component {
  public:
    static constexpr float kSilentPart = 0.5f;
    static constexpr float kRange = 30;
    static constexpr float kFlashStep = 0.3f;

    std::string bulletTexture;  // a prefab in assets/prefabs
    Ref<MeshRenderer> muzzleFlash;
    float timeSinceLastShot = 0;
    float timeBetweenShots = 1.3f;
    bool fire = false;
    bool audioPlaying1 = false;
    Ref<GameObject> SoundHolder;
    Ref<Transform> playerHealthHolder;
    bool robotDied = false;

    void fields(Fields& f) override;
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    // A new sequence starts only once the last one has hidden the flash: a pause, which
    // holds every wait, would otherwise pile one up in every frame.
    bool shotRunning_ = false;

    void advanceCycle();
    void shoot();
    Sequence shotSequence();
};

}  // namespace velmora::game
