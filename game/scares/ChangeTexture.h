#pragma once
// Shows the picture of the chosen level on this object's material.

#include "engine/render.h"

namespace velmora::game {

class ChangeTexture : public Component {
  public:
    Asset<Texture> myTexture1;
    Asset<Texture> myTexture2;
    float levelVald = 0;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
