/*
 * Sets the material's main texture every frame from levelVald, where 1 picks the first texture and
 * 2 the second.
 */
#include "game/scares/ChangeTexture.h"

namespace velmora::game {

void ChangeTexture::fields(Fields& f) {
    f("myTexture1", myTexture1);
    f("myTexture2", myTexture2);
    f("levelVald", levelVald);
}

void ChangeTexture::update() {
    Material& material = gameObject().get<MeshRenderer>().material;
    // Any other value, such as the initial 0, matches neither test and leaves the texture as it
    // was.
    if (levelVald == 1) material.mainTexture = myTexture1;
    if (levelVald == 2) material.mainTexture = myTexture2;
}

}  // namespace velmora::game
