/*
 * Fills a ComponentRegistry with the scare components, one add call for each scare header included
 * here. Each call pairs a class, given as the template argument, with a string that repeats the
 * class name letter for letter, odd capitals included. The function keeps no state of its own and
 * works only on the registry it is handed. A new scare needs both its include and its add call.
 */
#include "game/game.h"
#include "game/scares/CallOnFirstPlayerEntry.h"
#include "game/scares/ChangeScene.h"
#include "game/scares/ChangeTexture.h"
#include "game/scares/DestroyHead.h"
#include "game/scares/DestroySpider.h"
#include "game/scares/FaceScareTrigger.h"
#include "game/scares/GhostEnd.h"
#include "game/scares/GhostEnd2.h"
#include "game/scares/GhostHaveLook.h"
#include "game/scares/GhostLookUp.h"
#include "game/scares/GhostRunScript.h"
#include "game/scares/GhostStartWalk.h"
#include "game/scares/GirlSee.h"
#include "game/scares/HeadTavlaTrigger.h"
#include "game/scares/KAckerlackorDestroy.h"
#include "game/scares/KackerlackaTrigger.h"
#include "game/scares/KnarrIHus.h"
#include "game/scares/LookAtVelmoraFamily.h"
#include "game/scares/PlayGirlHangRope.h"
#include "game/scares/ScreamSound.h"
#include "game/scares/SeeVelmoraMom.h"
#include "game/scares/SetPlayerPosAndRot.h"
#include "game/scares/SoundTriggerScream.h"
#include "game/scares/SpiderMomScript.h"
#include "game/scares/SpiderRunAway.h"
#include "game/scares/SpiderSpeed.h"
#include "game/scares/StartTextTrigger.h"
#include "game/scares/TapHead.h"
#include "game/scares/TriggerBabyFloor.h"
#include "game/scares/TriggerBabyLook.h"
#include "game/scares/TriggerCrawlMan.h"
#include "game/scares/TriggerCrawlVelmora.h"
#include "game/scares/TriggerDestroyer.h"
#include "game/scares/TriggerDoorSlam.h"
#include "game/scares/TriggerGhostManSit.h"
#include "game/scares/TriggerGhostScript.h"
#include "game/scares/TriggerHead.h"
#include "game/scares/TriggerMomBed.h"
#include "game/scares/TriggerSpiderMom.h"
#include "game/scares/TriggerVelmoraActive.h"
#include "game/scares/TriggerVelmoraHead.h"
#include "game/scares/TriggerVelmoraInActive.h"
#include "game/scares/VelmoraArm.h"
#include "game/scares/VelmoraCrawlAttackEnd.h"
#include "game/scares/VelmoraDoor.h"
#include "game/scares/VelmoraDownFloor.h"
#include "game/scares/VelmoraEndScript.h"
#include "game/scares/VelmoraHead.h"
#include "game/scares/VelmoraMomAttack.h"
#include "game/scares/VelmoraStandScript.h"
#include "game/scares/VelmoraStartScript.h"
#include "game/scares/VelmoraStopScript.h"
#include "game/scares/VelmoraTriggerScript.h"
#include "game/scares/VelmoraUpperFloor.h"
#include "game/scares/VelmoraWalk.h"
#include "game/scares/triggerMomHead.h"

namespace velmora::game {

// The compiler checks the template argument but not the string, so a misspelt string would still
// build. Renaming a class therefore means changing both halves of its line by hand.
void registerScaresComponents(ComponentRegistry& registry) {
    registry.add<SetPlayerPosAndRot>("SetPlayerPosAndRot");
    registry.add<LookAtVelmoraFamily>("LookAtVelmoraFamily");
    registry.add<CallOnFirstPlayerEntry>("CallOnFirstPlayerEntry");
    registry.add<VelmoraArm>("VelmoraArm");
    registry.add<VelmoraDoor>("VelmoraDoor");
    // VelmoraWalk overrides only flash(), so it gives FlashScare a description of the flash and
    // adds no fields of its own.
    registry.add<VelmoraWalk>("VelmoraWalk");
    registry.add<VelmoraStandScript>("VelmoraStandScript");
    // VelmoraTriggerScript overrides appear() instead, running its own timed steps, and extends
    // fields() with a trigger reference.
    registry.add<VelmoraTriggerScript>("VelmoraTriggerScript");
    registry.add<TriggerVelmoraHead>("TriggerVelmoraHead");
    registry.add<HeadTavlaTrigger>("HeadTavlaTrigger");
    // The class name starts with a small letter and the string keeps it; "TriggerMomHead" would be
    // a different string.
    registry.add<triggerMomHead>("triggerMomHead");
    registry.add<TriggerVelmoraActive>("TriggerVelmoraActive");
    // Only the letters "In" set this string apart from the one before it, and the capital A after
    // them belongs to the class name.
    registry.add<TriggerVelmoraInActive>("TriggerVelmoraInActive");
    registry.add<DestroyHead>("DestroyHead");
    registry.add<TapHead>("TapHead");
    registry.add<TriggerCrawlVelmora>("TriggerCrawlVelmora");
    registry.add<VelmoraCrawlAttackEnd>("VelmoraCrawlAttackEnd");
    registry.add<TriggerHead>("TriggerHead");
    registry.add<TriggerMomBed>("TriggerMomBed");
    registry.add<VelmoraHead>("VelmoraHead");
    registry.add<VelmoraMomAttack>("VelmoraMomAttack");
    registry.add<SeeVelmoraMom>("SeeVelmoraMom");
    registry.add<VelmoraStartScript>("VelmoraStartScript");
    registry.add<VelmoraStopScript>("VelmoraStopScript");
    // This class supplies just a height, 2, through the height() override; the rest of its
    // behaviour is inherited from StalkerFloor.
    registry.add<VelmoraUpperFloor>("VelmoraUpperFloor");
    registry.add<VelmoraDownFloor>("VelmoraDownFloor");
    registry.add<VelmoraEndScript>("VelmoraEndScript");
    registry.add<ChangeScene>("ChangeScene");
    registry.add<ChangeTexture>("ChangeTexture");
    registry.add<DestroySpider>("DestroySpider");
    registry.add<FaceScareTrigger>("FaceScareTrigger");
    registry.add<GhostEnd>("GhostEnd");
    // GhostEnd and GhostEnd2 are separate classes. Dropping the digit in one half of the line
    // would still compile, but would pair the wrong class and string.
    registry.add<GhostEnd2>("GhostEnd2");
    registry.add<GhostHaveLook>("GhostHaveLook");
    registry.add<GhostLookUp>("GhostLookUp");
    registry.add<GhostRunScript>("GhostRunScript");
    registry.add<GhostStartWalk>("GhostStartWalk");
    registry.add<GirlSee>("GirlSee");
    // The second letter is a capital here and a small one in the next string. Both follow their
    // class names, so they must not be evened out.
    registry.add<KAckerlackorDestroy>("KAckerlackorDestroy");
    registry.add<KackerlackaTrigger>("KackerlackaTrigger");
    registry.add<KnarrIHus>("KnarrIHus");
    registry.add<PlayGirlHangRope>("PlayGirlHangRope");
    registry.add<ScreamSound>("ScreamSound");
    registry.add<SoundTriggerScream>("SoundTriggerScream");
    registry.add<SpiderMomScript>("SpiderMomScript");
    registry.add<SpiderRunAway>("SpiderRunAway");
    registry.add<SpiderSpeed>("SpiderSpeed");
    registry.add<StartTextTrigger>("StartTextTrigger");
    registry.add<TriggerBabyFloor>("TriggerBabyFloor");
    registry.add<TriggerBabyLook>("TriggerBabyLook");
    registry.add<TriggerCrawlMan>("TriggerCrawlMan");
    registry.add<TriggerDestroyer>("TriggerDestroyer");
    registry.add<TriggerDoorSlam>("TriggerDoorSlam");
    registry.add<TriggerGhostManSit>("TriggerGhostManSit");
    registry.add<TriggerGhostScript>("TriggerGhostScript");
    registry.add<TriggerSpiderMom>("TriggerSpiderMom");
}

}  // namespace velmora::game
