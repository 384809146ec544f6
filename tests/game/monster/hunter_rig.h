#pragma once
// A small hunting ground for tests: a 60 x 60 floor, the seven waypoints far from the
// monster, the monster at the origin facing +z with her model, hand, head, rays, eye and
// sounds, and a player with what his health needs around him. The player stands 28 units
// behind her, out of sight and out of the ghost girl's range.

#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "game/monster/AIfollow.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/NPCMovement.h"
#include "game/monster/PLaySoundeffects.h"
#include "game/monster/RobotEyes.h"
#include "game/monster/monsterBreathing.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/test_engine.h"

namespace velmora::game::test {

inline constexpr const char* kHuntingGround = R"(
objects:
  - name: Settings
    components: [NavMeshSettings: {agentRadius: 0.4}]
  - name: Floor
    tag: Terrain
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [60, 1, 60]}]
  - {name: Nav1, position: [-20, 0, -20]}
  - {name: Nav2, position: [20, 0, -20]}
  - {name: Nav3, position: [-20, 0, 20]}
  - {name: Nav4, position: [20, 0, 20]}
  - {name: Nav5, position: [0, 0, 25]}
  - {name: Nav6, position: [-25, 0, 0]}
  - {name: Nav7, position: [25, 0, 0]}
  - name: Mom
    tag: Enemy
    layer: 2
    components:
      - NavMeshAgent: {speed: 2.2, stoppingDistance: 1.8}
      - CapsuleCollider: {isTrigger: true, radius: 0.45, height: 2.4, center: [0, 1.2, 0]}
      - AIfollow:
          velmora: "@Velmora"
          velmoraBody: "@Velmora/Body"
          animationHolder: "@Mom/Model"
          monsterAnimHandDoor: "@Mom/Hand"
          monsterHeadAnim: "@Mom/Head"
          roboteyeBack: "@Mom/EyeBack"
          yellowRay1: "@Mom/Ray1"
          yellowRay2: "@Mom/Ray2"
          yellowRay3: "@Mom/Ray3"
          followSoundHolder: "@ChaseSound"
          musicHolder: "@Music"
          roarSoundHolder: "@Mom/Roar"
          FootstepSoundHolder: "@Mom/Steps"
          BreathingSoundHolder: "@Mom/Breath"
          speed: 3
          followSpeed: 2.9
    children:
      - name: Model
        components:
          - Animation: {clips: [walk, idle, attack, smackDoor], playAutomatically: false}
      - name: Hand
        components: [Animation: {clips: [MonsterHitDoor], playAutomatically: false}]
      - name: Head
        components: [Animation: {clips: [MonsterHeadLook], playAutomatically: false}]
      - {name: Ray1, position: [0, 1.5, 0.45]}
      - {name: Ray2, position: [0, 1.0, 0.45]}
      - {name: Ray3, position: [0, 1.9, 0.45]}
      - name: Eye
        position: [0, 1.6, 0.4]
        components: [RobotEyes: {seePlayerAlarm: "@Mom"}]
      - {name: EyeBack, active: false}
      - name: Steps
        components:
          - AudioSource: {loop: true, playOnAwake: false}
          - FootstepSoundMonster: {footstepwalk: monster_footsteps_walk, footstepHunt: monster_footsteps_hunt}
      - name: Breath
        components:
          - AudioSource: {loop: true, playOnAwake: false}
          - monsterBreathing: {walkBreath: monster_breathing_walk, huntBreath: monster_breathing_hunt}
      - name: Roar
        components:
          - AudioSource: {playOnAwake: false}
          - PLaySoundeffects: {monsterRoarLjud: monster_roar, monsterRoarLjud2: monster_roar2}
  - name: ChaseSound
    components: [AudioSource: {playOnAwake: false}, PlayBackgroundSound: {monsterHunting: chase_theme}]
  - name: Music
    components: [AudioSource: {playOnAwake: false}, MusicFade: {backgroundMusic: background_music}]
  - name: Velmora
    position: [0, 1, 29]
    components: [Rigidbody: {useGravity: false}, NPCMovement: {player: "@Player", target: "@Player", isWraith: false}]
    children:
      - name: Body
  - name: GameController
    components: [WhenScenStarts: {}]
  - name: ScreenSound
    components: [AudioSource: {playOnAwake: false}, PlayMusic: {}]
  - name: Marks
    components: [Image: {}, Slider: {}]
  - name: Player
    tag: Player
    position: [0, 0, -28]
    components:
      - CharacterController: {center: [0, 1, 0]}
      - PlayerHealth:
          monster: "@Mom"
          gameController: "@GameController"
          screenSoundHolder: "@ScreenSound"
          healthSlider: "@Marks"
          bloodScreen: "@Marks"
          rivenScreen: "@Marks"
          playerGethit: player_hit
          differentHealtNumbers: 25
)";

// The ground loaded, its walkable mesh built; the first frame has not run yet.
class HunterRig {
  public:
    explicit HunterRig(const std::string& extraObjects = "") {
        engine.load(std::string(kHuntingGround) + extraObjects);
        engine.engine().navigation().rebuild(engine.scene());
    }

    AIfollow& hunter() { return engine.get<AIfollow>("@Mom"); }
    NavMeshAgent& agent() { return engine.get<NavMeshAgent>("@Mom"); }
    Animation& model() { return engine.get<Animation>("@Mom/Model"); }
    Animation& hand() { return engine.get<Animation>("@Mom/Hand"); }
    FootstepSoundMonster& footsteps() { return engine.get<FootstepSoundMonster>("@Mom/Steps"); }
    PLaySoundeffects& roars() { return engine.get<PLaySoundeffects>("@Mom/Roar"); }
    PlayerHealth& health() { return engine.get<PlayerHealth>("@Player"); }
    Transform& player() { return engine.object("@Player").transform(); }
    Vec3 momPosition() { return engine.object("@Mom").transform().position(); }
    std::string targetName() {
        Transform* target = hunter().target.get();
        return target ? target->gameObject().name() : "";
    }

    // Moves the player now, for the rays too, not only at the next physics step.
    void placePlayer(Vec3 position) {
        player().setPosition(position);
        engine.engine().physics().syncTransforms();
    }
    // Puts the player `ahead` units in front of the monster as she stands now.
    void placePlayerAhead(float ahead) {
        Transform& mom = engine.object("@Mom").transform();
        placePlayer(mom.position() + mom.forward() * ahead);
    }
    // The pursuit as the eye starts it, with the eye then closed so that the test
    // decides what she sees.
    void startPursuit() {
        engine.get<RobotEyes>("@Mom/Eye").robotIsDead = true;
        hunter().seePlayer = true;
    }

    testing::TestEngine engine;
};

}  // namespace velmora::game::test
