/*
 * Ties the monster's component types to text names in the registry it is given. Each name repeats
 * its class name letter for letter, odd capitals included.
 */
#include "game/game.h"
#include "game/monster/AIfollow.h"
#include "game/monster/AIfollow2.h"
#include "game/monster/DestroyBulletHole.h"
#include "game/monster/DestroyMonsterHeads.h"
#include "game/monster/EnemyOpenDoors.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/GhostGirlAttack.h"
#include "game/monster/GhostGirlUpper.h"
#include "game/monster/MachineGunScript.h"
#include "game/monster/MonsterHandHitDoor.h"
#include "game/monster/NPCMovement.h"
#include "game/monster/PLaySoundeffects.h"
#include "game/monster/RobotEyes.h"
#include "game/monster/RobotWeapon.h"
#include "game/monster/SafeFallScript.h"
#include "game/monster/VelmoraGone.h"
#include "game/monster/hitPlayer.h"
#include "game/monster/monsterBreathing.h"
#include "game/monster/monsterHandHitGardeDoor.h"

namespace velmora::game {

// The compiler can't check a string against its type, so renaming a class leaves its registered
// name behind unless both are changed. A new component needs its header included above as well as
// an entry here.
void registerMonsterComponents(ComponentRegistry& registry) {
    registry.add<AIfollow>("AIfollow");
    registry.add<RobotEyes>("RobotEyes");
    registry.add<FootstepSoundMonster>("FootstepSoundMonster");
    registry.add<monsterBreathing>("monsterBreathing");
    registry.add<PLaySoundeffects>("PLaySoundeffects");
    registry.add<hitPlayer>("hitPlayer");
    registry.add<MonsterHandHitDoor>("MonsterHandHitDoor");
    registry.add<monsterHandHitGardeDoor>("monsterHandHitGardeDoor");
    registry.add<EnemyOpenDoors>("EnemyOpenDoors");
    registry.add<VelmoraGone>("VelmoraGone");
    registry.add<DestroyMonsterHeads>("DestroyMonsterHeads");
    // The concrete stalker is registered, not its base TeleportingStalker, whose pure virtual
    // methods mean that no object of it can be created.
    registry.add<NPCMovement>("NPCMovement");
    registry.add<SafeFallScript>("SafeFallScript");
    registry.add<GhostGirlUpper>("GhostGirlUpper");
    registry.add<GhostGirlAttack>("GhostGirlAttack");
    registry.add<AIfollow2>("AIfollow2");
    registry.add<RobotWeapon>("RobotWeapon");
    registry.add<MachineGunScript>("MachineGunScript");
    registry.add<DestroyBulletHole>("DestroyBulletHole");
}

}  // namespace velmora::game
