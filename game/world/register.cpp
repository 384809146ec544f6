/*
 * Gives the registry a text name for each component class included here. The includes and the
 * calls below pair up one to one, so a new component needs both its header above and a line in
 * registerWorldComponents().
 */
#include "game/game.h"
#include "game/world/ClickExitDoor.h"
#include "game/world/CloseMapButton.h"
#include "game/world/CountKey.h"
#include "game/world/DatorTriggerScript.h"
#include "game/world/DestroyGate.h"
#include "game/world/DoorCellarClosed.h"
#include "game/world/DoorHealth.h"
#include "game/world/DoorOpenClosed.h"
#include "game/world/DoorOpenClosedSkop.h"
#include "game/world/DownCellar.h"
#include "game/world/DrawerOpen.h"
#include "game/world/GardeDoorOpen.h"
#include "game/world/GarderobOpen.h"
#include "game/world/GateIsClosedText.h"
#include "game/world/GoDownStairs.h"
#include "game/world/GoUpstairs.h"
#include "game/world/HidingTrigger.h"
#include "game/world/MapButton.h"
#include "game/world/MapScript.h"
#include "game/world/OpenDoor.h"
#include "game/world/OpenGardeDoors.h"
#include "game/world/OpenLocker.h"
#include "game/world/OutOfReachCue.h"
#include "game/world/PickUpKey.h"
#include "game/world/PickUpObject.h"
#include "game/world/TextInactivate.h"
#include "game/world/UpCellar.h"
#include "game/world/breakDoorTrigger.h"
#include "game/world/countBookPages.h"
#include "game/world/destroyDoor.h"
#include "game/world/gardeDoorHealth.h"
#include "game/world/gardeOpenClosed.h"
#include "game/world/gardeTriggerScript.h"
#include "game/world/klickGardeCloseButton.h"

namespace velmora::game {

// Each string is spelled exactly like its class, including the case of the first letter. The
// compiler checks the class but not the string, so a typing slip in the text still builds and
// registers the class under the wrong name.
void registerWorldComponents(ComponentRegistry& registry) {
    registry.add<ClickExitDoor>("ClickExitDoor");
    registry.add<CloseMapButton>("CloseMapButton");
    registry.add<CountKey>("CountKey");
    registry.add<OutOfReachCue>("OutOfReachCue");
    registry.add<DatorTriggerScript>("DatorTriggerScript");
    registry.add<DestroyGate>("DestroyGate");
    registry.add<DoorCellarClosed>("DoorCellarClosed");
    registry.add<DoorHealth>("DoorHealth");
    // This class and the next are separate components whose names differ by a suffix alone;
    // neither entry covers the other.
    registry.add<DoorOpenClosed>("DoorOpenClosed");
    registry.add<DoorOpenClosedSkop>("DoorOpenClosedSkop");
    registry.add<DownCellar>("DownCellar");
    registry.add<DrawerOpen>("DrawerOpen");
    // Several wardrobe classes have names that are easily confused: GardeDoorOpen, GarderobOpen,
    // OpenGardeDoors and gardeOpenClosed are four different types with four entries.
    registry.add<GardeDoorOpen>("GardeDoorOpen");
    registry.add<GarderobOpen>("GarderobOpen");
    registry.add<GateIsClosedText>("GateIsClosedText");
    registry.add<GoDownStairs>("GoDownStairs");
    registry.add<GoUpstairs>("GoUpstairs");
    registry.add<HidingTrigger>("HidingTrigger");
    registry.add<MapButton>("MapButton");
    registry.add<MapScript>("MapScript");
    registry.add<OpenDoor>("OpenDoor");
    registry.add<OpenGardeDoors>("OpenGardeDoors");
    registry.add<OpenLocker>("OpenLocker");
    registry.add<PickUpKey>("PickUpKey");
    registry.add<PickUpObject>("PickUpObject");
    registry.add<TextInactivate>("TextInactivate");
    registry.add<UpCellar>("UpCellar");
    // The names from here on begin with a small letter and are registered that way; tidying the
    // capitals in the string alone would part it from the class name.
    registry.add<breakDoorTrigger>("breakDoorTrigger");
    registry.add<countBookPages>("countBookPages");
    registry.add<destroyDoor>("destroyDoor");
    registry.add<gardeDoorHealth>("gardeDoorHealth");
    registry.add<gardeOpenClosed>("gardeOpenClosed");
    registry.add<gardeTriggerScript>("gardeTriggerScript");
    registry.add<klickGardeCloseButton>("klickGardeCloseButton");
}

}  // namespace velmora::game
