#pragma once
// A lose screen that runs by itself: an enemy approaches, the static turns red and fades,
// and the menu items come up.

#include <string>

#include "engine/engine.h"
#include "engine/render.h"

namespace velmora::game {

enum class loseMenuState {
    SceneLoaded = 0,
    EnemyAppear = 1,
    EnemyDisappear = 2,
    StaticGoRed = 3,
    StaticFadeAway = 4,
    WaitingForInput = 5,
};

class SceneLoseEffect : public Component {
  public:
    Ref<Transform> enemyObject;
    Ref<MeshRenderer> staticObject;
    Ref<MeshRenderer> btnMainMenu;
    Ref<MeshRenderer> btnOptions;
    Ref<MeshRenderer> btnQuit;
    Ref<MeshRenderer> labelTitle;
    loseMenuState currState = loseMenuState::SceneLoaded;
    float timer = 0;
    float enemyAppearTime = 1.5f;
    float staticGoRedTime = 2;
    float staticFadeAwayTime = 2;
    float enemyAppearSpeed = 1.5f;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void ShowMenuItems(bool theBool);

  private:
    template <class T>
    void fallBack(Ref<T>& field, const char* warning, const char* name);
    void enemyAppear();
    void staticGoRed();
    void staticFadeAway();
    void nextState(loseMenuState state);
};

}  // namespace velmora::game
