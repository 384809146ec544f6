/*
 * Ties each player component type to a string name in the registry it is handed. One function does
 * all the work: it makes one add call per type, with no conditions and no state of its own. Each
 * name repeats its class name letter for letter, including the classes that begin with a small
 * letter.
 */
#include "game/game.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/ControlSchemeChooser.h"
#include "game/player/EpicCitadelControl.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/FlashlightBasicFlicker.h"
#include "game/player/FlashlightOff.h"
#include "game/player/FootStepScript2.h"
#include "game/player/Footsteps.h"
#include "game/player/HeartBeat.h"
#include "game/player/HeartBeatnumber.h"
#include "game/player/HurtBlur.h"
#include "game/player/MainCamera.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/PitchStop.h"
#include "game/player/PlayerClampToWorld.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDead.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthNy.h"
#include "game/player/PlayerHealthOwn.h"
#include "game/player/PlayerRunAndFootsteps.h"
#include "game/player/SceneLoseEffect.h"
#include "game/player/SwipeDetector.h"
#include "game/player/TestFingerTouches.h"
#include "game/player/endTextFade.h"
#include "game/player/playerRiven.h"
#include "game/player/playerWin.h"
#include "game/player/saveSensitivityData.h"

namespace velmora::game {

// A new player component needs its header included above and a line here. The compiler checks the
// type but not the string, so a misspelt name still builds and registers the type under the wrong
// name. When a class is renamed, the string does not follow by itself.
void registerPlayerComponents(ComponentRegistry& registry) {
    registry.add<saveSensitivityData>("saveSensitivityData");
    registry.add<CameraFollowExample>("CameraFollowExample");
    registry.add<NewJoystickScript>("NewJoystickScript");
    registry.add<PitchStop>("PitchStop");
    registry.add<MainCamera>("MainCamera");
    registry.add<SwipeDetector>("SwipeDetector");
    registry.add<TestFingerTouches>("TestFingerTouches");
    registry.add<FPSControllerNEW>("FPSControllerNEW");
    registry.add<Footsteps>("Footsteps");
    registry.add<PlayerController>("PlayerController");
    registry.add<PlayerRunAndFootsteps>("PlayerRunAndFootsteps");
    registry.add<FootStepScript2>("FootStepScript2");
    registry.add<PlayerClampToWorld>("PlayerClampToWorld");
    // PlayerHealth, PlayerHealthNy and PlayerHealthOwn are three separate types with names that
    // are easy to mix up, as are Footsteps and FootStepScript2, so type and string must be changed
    // as a pair.
    registry.add<PlayerHealth>("PlayerHealth");
    registry.add<playerRiven>("playerRiven");
    registry.add<PlayerHealthNy>("PlayerHealthNy");
    registry.add<HeartBeat>("HeartBeat");
    registry.add<HeartBeatnumber>("HeartBeatnumber");
    registry.add<PlayerDead>("PlayerDead");
    registry.add<playerWin>("playerWin");
    registry.add<endTextFade>("endTextFade");
    registry.add<SceneLoseEffect>("SceneLoseEffect");
    registry.add<FlashlightBasicFlicker>("FlashlightBasicFlicker");
    registry.add<FlashlightOff>("FlashlightOff");
    registry.add<ControlSchemeChooser>("ControlSchemeChooser");
    registry.add<PlayerHealthOwn>("PlayerHealthOwn");
    registry.add<HurtBlur>("HurtBlur");
    registry.add<EpicCitadelControl>("EpicCitadelControl");
}

}  // namespace velmora::game
