#pragma once
// The speaker item of the 3D menu: a touch switches the menu music on or off and
// the choice is kept on the device.

#include "engine/engine.h"
#include "engine/render.h"

namespace velmora::game {

class pressSpeaker : public Component {
  public:
    Ref<GameObject> musicHolder;
    bool musicOnOff = true;
    Asset<Texture> TextureOn;
    Asset<Texture> TextureOff;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

  private:
    void switchMusic(bool on);
};

}  // namespace velmora::game
