#pragma once
// What door leaves and wardrobe leaves share.

#include "engine/scene.h"

namespace velmora::game {

// A leaf that swings lets the player through; once it rests, anything it meets is
// solid to it again.
void passThroughWhileSwinging(const Component& leaf, Collider& entering, bool swinging);

// A broken leaf is neither seen nor met any more, by rays or by bodies.
void switchOffIntactLeaf(GameObject& leaf);

}  // namespace velmora::game
