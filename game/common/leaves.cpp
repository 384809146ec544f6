#include "game/common/leaves.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/common/names.h"

namespace velmora::game {

namespace {
// A leaf carries its solid collider and the trigger volume that notices who comes near.
Collider& solidColliderOf(const GameObject& leaf) {
    for (Collider* collider : leaf.findAll<Collider>()) {
        if (!collider->isTrigger()) return *collider;
    }
    throw MissingReference("no solid Collider on " + leaf.transform().path());
}
}  // namespace

void passThroughWhileSwinging(const Component& leaf, Collider& entering, bool swinging) {
    if (swinging && !entering.gameObject().compareTag(tags::kPlayer)) return;
    leaf.physics().ignoreCollision(solidColliderOf(leaf.gameObject()), entering, swinging);
}

void switchOffIntactLeaf(GameObject& leaf) {
    leaf.get<MeshRenderer>().setEnabled(false);
    // What is fitted to the leaf (a knob, a keyhole) goes with it.
    for (MeshRenderer* fitting : leaf.findAllInChildren<MeshRenderer>(true))
        fitting->setEnabled(false);
    for (Collider* collider : leaf.findAll<Collider>()) collider->setEnabled(false);
}

}  // namespace velmora::game
