/*
 * Ties the menu component classes to text names in the component registry. Each class comes in
 * through its own include above, and each string repeats its class name letter for letter, so a
 * new component needs both an include and an add line. The calls pass nothing to one another; they
 * share only the registry handed in by the caller.
 */
#include "game/game.h"
#include "game/menus/AreYouSureNo.h"
#include "game/menus/AreYouSureYes.h"
#include "game/menus/BackToMenu.h"
#include "game/menus/ClickBackButton.h"
#include "game/menus/ClickBackButton2.h"
#include "game/menus/ClickBackButton3.h"
#include "game/menus/ClickCancelButton.h"
#include "game/menus/ClickEasyButton.h"
#include "game/menus/ClickHardButton.h"
#include "game/menus/ClickHelpButton.h"
#include "game/menus/ClickLevelButton.h"
#include "game/menus/ClickMediumButton.h"
#include "game/menus/ClickNoButton.h"
#include "game/menus/ClickOK.h"
#include "game/menus/ClickOkButton.h"
#include "game/menus/ClickOkQuitButton.h"
#include "game/menus/ClickOptionButtun.h"
#include "game/menus/ClickPlayButton.h"
#include "game/menus/CloseOptionMenu.h"
#include "game/menus/ComfortOptions.h"
#include "game/menus/HighscoreBoard.h"
#include "game/menus/HighscoreRecorder.h"
#include "game/menus/HintFadesOnceMoved.h"
#include "game/menus/HudUnderOverlays.h"
#include "game/menus/MenuBoards.h"
#include "game/menus/MenuButtonSounds.h"
#include "game/menus/MenuSounds.h"
#include "game/menus/PauseOnFocusLoss.h"
#include "game/menus/PressBack1.h"
#include "game/menus/PressBack2.h"
#include "game/menus/PressBackButton.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressHighscoreOk.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/QuitApplication.h"
#include "game/menus/SaveSensitivityData.h"
#include "game/menus/SensitivitySlider.h"
#include "game/menus/SoundHolder.h"
#include "game/menus/StartScript.h"
#include "game/menus/WebLink.h"
#include "game/menus/closeOptionMenuButton.h"
#include "game/menus/closeOptionMenuIG.h"
#include "game/menus/pressSpeaker.h"
#include "game/menus/soundEffectsMenu.h"
#include "game/menus/turnOnOffMusic.h"

namespace velmora::game {

void registerMenusComponents(ComponentRegistry& registry) {
    // The string is the name the registry is given for the class. Renaming a class in C++ leaves
    // the string as it was, so decide on the two separately: whatever refers to a component by its
    // old name depends on the string.
    registry.add<AreYouSureNo>("AreYouSureNo");
    registry.add<AreYouSureYes>("AreYouSureYes");
    registry.add<BackToMenu>("BackToMenu");
    registry.add<ClickBackButton>("ClickBackButton");
    registry.add<PauseOnFocusLoss>("PauseOnFocusLoss");
    registry.add<HighscoreRecorder>("HighscoreRecorder");
    registry.add<HighscoreBoard>("HighscoreBoard");
    registry.add<ComfortOptions>("ComfortOptions");
    registry.add<ClickBackButton2>("ClickBackButton2");
    registry.add<ClickBackButton3>("ClickBackButton3");
    registry.add<ClickCancelButton>("ClickCancelButton");
    registry.add<ClickEasyButton>("ClickEasyButton");
    registry.add<ClickHardButton>("ClickHardButton");
    registry.add<ClickHelpButton>("ClickHelpButton");
    registry.add<ClickLevelButton>("ClickLevelButton");
    registry.add<ClickMediumButton>("ClickMediumButton");
    registry.add<ClickNoButton>("ClickNoButton");
    // ClickOK, ClickOkButton and ClickOkQuitButton are three separate classes with near-identical
    // names; mind the capitals when editing one of these lines.
    registry.add<ClickOK>("ClickOK");
    registry.add<ClickOkButton>("ClickOkButton");
    registry.add<ClickOkQuitButton>("ClickOkQuitButton");
    // The spelling Buttun is part of both the class name and the registered name, so correcting
    // one alone makes them differ.
    registry.add<ClickOptionButtun>("ClickOptionButtun");
    registry.add<ClickPlayButton>("ClickPlayButton");
    registry.add<CloseOptionMenu>("CloseOptionMenu");
    registry.add<HintFadesOnceMoved>("HintFadesOnceMoved");
    registry.add<HudUnderOverlays>("HudUnderOverlays");
    registry.add<MenuBoards>("MenuBoards");
    registry.add<MenuButtonSounds>("MenuButtonSounds");
    registry.add<MenuSounds>("MenuSounds");
    registry.add<PressBack1>("PressBack1");
    registry.add<PressBack2>("PressBack2");
    registry.add<PressBackButton>("PressBackButton");
    registry.add<PressHelp>("PressHelp");
    registry.add<PressHighscore>("PressHighscore");
    registry.add<PressHighscoreOk>("PressHighscoreOk");
    registry.add<PressPlay>("PressPlay");
    registry.add<PressQuit>("PressQuit");
    // Clicking this does the same as clicking PressQuit, but the two are separate types with
    // separate names, and removing one entry would leave its name unregistered.
    registry.add<QuitApplication>("QuitApplication");
    // Not the saveSensitivityData with a small s, which SensitivitySlider and closeOptionMenuIG
    // fetch from their holder object; the two are different types.
    registry.add<SaveSensitivityData>("SaveSensitivityData");
    registry.add<SensitivitySlider>("SensitivitySlider");
    registry.add<SoundHolder>("SoundHolder");
    registry.add<StartScript>("StartScript");
    registry.add<WebLink>("WebLink");
    registry.add<closeOptionMenuButton>("closeOptionMenuButton");
    // Unlike closeOptionMenuButton this is no OnScreenButton: it closes the options when its bound
    // method clickNo is called.
    registry.add<closeOptionMenuIG>("closeOptionMenuIG");
    // Fetches a turnOnOffMusic from its musicHolder object, so the two are used together.
    registry.add<pressSpeaker>("pressSpeaker");
    registry.add<soundEffectsMenu>("soundEffectsMenu");
    registry.add<turnOnOffMusic>("turnOnOffMusic");
}

}  // namespace velmora::game
