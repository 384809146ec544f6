#pragma once
// The transforms written since the physics last looked, among those it asked to hear of:
// a step then visits the few still bodies that were moved instead of walking them all.

#include <vector>

#include "engine/scene.h"

namespace velmora {

class TransformJournal {
  public:
    TransformJournal() = default;
    TransformJournal(const TransformJournal&) = delete;
    TransformJournal& operator=(const TransformJournal&) = delete;

    // From now on every write of `transform` (its local values or its parent) is noted.
    void watch(Transform& transform) { transform.journal_ = this; }
    // Hands over the transforms written since the last call, each once, and starts
    // afresh. A transform destroyed meanwhile is left out.
    void take(std::vector<Transform*>& into);

  private:
    friend class Transform;
    void note(Transform& transform);
    void forget(Transform& transform);

    std::vector<Transform*> written_;  // a destroyed one leaves a null behind
};

}  // namespace velmora
