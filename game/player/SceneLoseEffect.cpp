/*
 * Plays a timed lose screen as a state machine. start() fills in missing references, hides the
 * menu and enters EnemyAppear; update() then advances one shared timer and runs the current state.
 * Each timed state compares that timer with its own duration and resets it on leaving, so
 * durations count from the state's beginning. With the defaults, the menu shows after about 3.5
 * seconds and the static is gone after about 5.5.
 */
#include "game/player/SceneLoseEffect.h"

#include <type_traits>

#include "engine/physics.h"

namespace velmora::game {

void SceneLoseEffect::fields(Fields& f) {
    f("enemyObject", enemyObject);
    f("staticObject", staticObject);
    f("btnMainMenu", btnMainMenu);
    f("btnOptions", btnOptions);
    f("btnQuit", btnQuit);
    f("labelTitle", labelTitle);
    f("currState", currState);
    f("timer", timer);
    f("enemyAppearTime", enemyAppearTime);
    f("staticGoRedTime", staticGoRedTime);
    f("staticFadeAwayTime", staticFadeAwayTime);
    f("enemyAppearSpeed", enemyAppearSpeed);
}

void SceneLoseEffect::methods(Methods& m) {
    // Registered with a number in place of a bool: 0 hides the items, other values show them.
    m("ShowMenuItems", [this](float show) { ShowMenuItems(show != 0); });
}

template <class T>
void SceneLoseEffect::fallBack(Ref<T>& field, const char* warning, const char* name) {
    // A reference that is already set wins, and the search by name is only a fallback. The scene
    // must then hold an object of that name, as the result is dereferenced at once.
    if (field) return;
    log().warning(warning);
    GameObject& found = *scene().find(name);
    // Decided at compile time, because a Transform comes from transform() while other components
    // come from get().
    if constexpr (std::is_same_v<T, Transform>) {
        field = found.transform();
    } else {
        field = found.get<T>();
    }
}

void SceneLoseEffect::start() {
    fallBack(enemyObject, "No Enemy Object in the Inspector", "golem");
    fallBack(staticObject, "No Static Object in the Inspector", "StaticObject");
    staticObject->material.color.a = 1;
    fallBack(btnMainMenu, "No btnMainMenu in the Inspector", "BtnMainMenu");
    fallBack(btnOptions, "No btnOptions in the Inspector", "BtnOptions");
    fallBack(btnQuit, "No btnQuit in the Inspector", "BtnQuit");
    fallBack(labelTitle, "No labelTitle in the Inspector", "Title");
    // Has to follow the fallbacks, since it uses all three buttons and the title.
    ShowMenuItems(false);
    currState = loseMenuState::EnemyAppear;
    timer = 0;
}

void SceneLoseEffect::update() {
    // A new random texture offset each frame makes the static flicker, in the waiting state too.
    staticObject->material.mainTextureOffset = {random().value(), random().value()};
    timer += time().deltaTime();
    switch (currState) {
        case loseMenuState::EnemyAppear:
            enemyAppear();
            break;
        // Lasts a single frame: the enemy is put at z = -10 and the next state follows without
        // looking at the timer.
        case loseMenuState::EnemyDisappear: {
            Vec3 p = enemyObject->localPosition();
            p.z = -10;
            enemyObject->setLocalPosition(p);
            nextState(loseMenuState::StaticGoRed);
            break;
        }
        case loseMenuState::StaticGoRed:
            staticGoRed();
            break;
        case loseMenuState::StaticFadeAway:
            staticFadeAway();
            break;
        case loseMenuState::SceneLoaded:
        case loseMenuState::WaitingForInput:
            break;
    }
}

void SceneLoseEffect::enemyAppear() {
    Vec3 p = enemyObject->localPosition();
    // Scaled by frame time, so the defaults bring the enemy about 1.5 * 1.5 = 2.25 units along z
    // before it disappears.
    p.z -= enemyAppearSpeed * time().deltaTime();
    enemyObject->setLocalPosition(p);
    if (timer > enemyAppearTime) nextState(loseMenuState::EnemyDisappear);
}

void SceneLoseEffect::staticGoRed() {
    Color& colour = staticObject->material.color;
    // Blue and green fall together while red is left alone: after 1 of 2 seconds both are 0.5, and
    // near the end only red remains.
    colour.b = 1 - timer / staticGoRedTime;
    colour.g = colour.b;
    if (timer <= staticGoRedTime) return;
    timer = 0;
    // The static is moved and resized before the menu items are enabled, in the one frame that
    // ends this state.
    Transform& surface = staticObject->transform();
    Vec3 p = surface.localPosition();
    p.z = 0.6f;
    surface.setLocalPosition(p);
    surface.setLocalScale({0.2f, 1, 0.15f});
    ShowMenuItems(true);
    currState = loseMenuState::StaticFadeAway;
}

void SceneLoseEffect::staticFadeAway() {
    // Opacity falls in a straight line, reaching 0.5 after 1 of the default 2 seconds.
    staticObject->material.color.a = 1 - timer / staticFadeAwayTime;
    if (timer > staticFadeAwayTime) nextState(loseMenuState::WaitingForInput);
}

// Changes state and restarts the timer together, so the new state does not inherit time already
// spent.
void SceneLoseEffect::nextState(loseMenuState state) {
    currState = state;
    timer = 0;
}

void SceneLoseEffect::ShowMenuItems(bool theBool) {
    // Colliders are switched along with the renderers, so a hidden button cannot be hit. Each
    // button therefore needs a Collider; the title does not.
    for (const Ref<MeshRenderer>* button : {&btnMainMenu, &btnOptions, &btnQuit}) {
        (*button)->setEnabled(theBool);
        (*button)->gameObject().get<Collider>().setEnabled(theBool);
    }
    labelTitle->setEnabled(theBool);
}

}  // namespace velmora::game
