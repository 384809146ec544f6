/*
 * Sets a hunter up in start() and gives derived classes the helpers for their own frames. The
 * agent, the player and the seven waypoints are looked up there, so helpers that use them, such as
 * takeBearings() and stopped(), must not run earlier. A patrol choice travels from `number` to
 * `target` through aimAtDrawnWaypoint(). Blows and recovery go to PlayerHealthOwn if the player
 * has one, otherwise to PlayerHealth.
 */
#include "game/monster/HunterBase.h"

#include <array>

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/audio/PlayBackgroundSound.h"
#include "game/common/names.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/PLaySoundeffects.h"
#include "game/monster/monsterBreathing.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthOwn.h"

namespace velmora::game {

namespace {
constexpr float kStartTimer = 15;
}  // namespace

// `player`, `navComponent` and nav1 to nav7 are left out because start() fills them from the
// scene.
void HunterBase::fields(Fields& f) {
    f("velmora", velmora);
    f("velmoraBody", velmoraBody);
    f("animationHolder", animationHolder);
    f("monsterAnimHandDoor", monsterAnimHandDoor);
    f("monsterHeadAnim", monsterHeadAnim);
    f("roboteyeBack", roboteyeBack);
    f("yellowRay1", yellowRay1);
    f("followSoundHolder", followSoundHolder);
    f("roarSoundHolder", roarSoundHolder);
    f("FootstepSoundHolder", FootstepSoundHolder);
    f("BreathingSoundHolder", BreathingSoundHolder);
    f("speed", speed);
    f("seeRange", seeRange);
    f("attackRange", attackRange);
    f("robotdead", robotdead);
    f("target", target);
    f("number", number);
    f("distance", distance);
    f("distanceWaypoint", distanceWaypoint);
    f("seePlayer", seePlayer);
    f("PlayerVisible", PlayerVisible);
    f("attackingPlayer", attackingPlayer);
    f("startHittingPlayer", startHittingPlayer);
    f("playerHiding", playerHiding);
    f("monsterSearch", monsterSearch);
    f("DoorClosedVisible", DoorClosedVisible);
    f("velmoraActive", velmoraActive);
    f("timerOnOff", timerOnOff);
    f("timer", timer);
    f("waypointStop", waypointStop);
    f("stopFollow", stopFollow);
    f("breakDoor", breakDoor);
}

Animation& HunterBase::model() const {
    return animationHolder->get<Animation>();
}
Animation& HunterBase::hand() const {
    return monsterAnimHandDoor->get<Animation>();
}
FootstepSoundMonster& HunterBase::footsteps() const {
    return FootstepSoundHolder->get<FootstepSoundMonster>();
}
monsterBreathing& HunterBase::breathing() const {
    return BreathingSoundHolder->get<monsterBreathing>();
}
PLaySoundeffects& HunterBase::roars() const {
    return roarSoundHolder->get<PLaySoundeffects>();
}
PlayBackgroundSound& HunterBase::followSound() const {
    return followSoundHolder->get<PlayBackgroundSound>();
}

bool HunterBase::stopped() const {
    const Vec3 velocity = navComponent->velocity();
    // Compares squared length with a squared threshold, which needs no square root and lets a tiny
    // leftover drift count as standing still.
    return glm::dot(velocity, velocity) < kZeroVelocitySquared;
}

void HunterBase::handReset() {
    hand().rewind(clips::kMonsterHitDoor);
    hand().stop(clips::kMonsterHitDoor);
    hand().rewind(clips::kMonsterHitDoor);
}

void HunterBase::takeBearings() {
    navComponent->updateRotation = true;
    distance = velmora::distance(transform().position(), player->position());
    distanceWaypoint = velmora::distance(transform().position(), target->position());
}

PlayerHealthOwn* HunterBase::simplerHealth() const {
    return player->gameObject().find<PlayerHealthOwn>();
}

void HunterBase::calmPlayerHealth() {
    // The simpler health is tried first, and the early return matters: PlayerHealth is fetched
    // only for a player without it.
    if (PlayerHealthOwn* own = simplerHealth()) {
        own->IncreaseHealth();
        return;
    }
    PlayerHealth& health = player->gameObject().get<PlayerHealth>();
    health.seeVelmoraFreeze = false;
    health.HealthIncreaseBlood();
}

void HunterBase::noticePlayer() {
    seePlayer = true;
    monsterSearch = false;
}

void HunterBase::checkHitPlayer() {
    if (!attackingPlayer) return;
    if (PlayerHealthOwn* own = simplerHealth()) {
        own->playerHit();
    } else {
        player->gameObject().get<PlayerHealth>().playerHit();
    }
}

bool HunterBase::sightRayHit(RaycastHit& hit) {
    // A true result says only that something lies within 20 units of the eye; the caller must look
    // at `hit` to learn what.
    const Transform& eye = yellowRay1->transform();
    return physics().raycast(eye.position(), eye.forward(), hit, kSightLength);
}

Ref<Transform>& HunterBase::waypoint(int n) {
    const std::array<Ref<Transform>*, kWaypointCount> all = {&nav1, &nav2, &nav3, &nav4,
                                                             &nav5, &nav6, &nav7};
    // Returns the field itself, not a copy, so start() can fill it through this call. Any `n`
    // outside 1 to 7 makes at() throw.
    return *all.at(n - 1);
}

Ref<Transform> HunterBase::randomStartWaypoint() {
    static constexpr std::array<const char*, 5> kFirstWaypoints = {"Nav1", "Nav2", "Nav4", "Nav5",
                                                                   "Nav7"};
    number = static_cast<float>(random().range(1, 11));
    // Ten draws share five names, two each: a draw of 6 gives (6 - 1) / 2 = 2, which is "Nav4".
    // `number` keeps the 6, so here it is not the number of the chosen waypoint.
    const int pair = (static_cast<int>(number) - 1) / 2;
    return &scene().find(kFirstWaypoints[pair])->transform();
}

void HunterBase::aimAtDrawnWaypoint() {
    // The cast drops any fraction, and the range check keeps waypoint() from throwing on draws
    // such as 8 to 10.
    const int drawn = static_cast<int>(number);
    if (drawn >= 1 && drawn <= kWaypointCount) target = waypoint(drawn);
}

void HunterBase::start() {
    stopFollow = true;
    // The first target is found by name because the waypoint fields are still unfilled; the loop
    // below sets them.
    target = randomStartWaypoint();
    monsterHeadAnim->get<Animation>().play("MonsterHeadLook");
    model()[clips::kWalk].speed = kPatrolWalkSpeed;
    // An override runs before `timer`, the agent, the player and the waypoint fields are set, so
    // it cannot rely on them, and a timer value it wrote would be overwritten.
    startWalking();
    timer = kStartTimer;
    navComponent = gameObject().get<NavMeshAgent>();
    player = &scene().find("Player")->transform();
    for (int n = 1; n <= kWaypointCount; ++n) {
        waypoint(n) = &scene().find("Nav" + std::to_string(n))->transform();
    }
}

}  // namespace velmora::game
