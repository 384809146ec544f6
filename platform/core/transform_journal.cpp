/*
 * Keeps written transforms in a list and each one's index in the transform itself, so one can be
 * struck out directly.
 */
#include "platform/core/transform_journal.h"

namespace velmora {

void TransformJournal::take(std::vector<Transform*>& into) {
    into.clear();
    for (Transform* t : written_) {
        if (!t) continue;
        // Lets the next write enter it again.
        t->journalSlot_ = Transform::kOutOfJournal;
        into.push_back(t);
    }
    written_.clear();
}

void TransformJournal::note(Transform& transform) {
    transform.journalSlot_ = static_cast<std::uint32_t>(written_.size());
    written_.push_back(&transform);
}

void TransformJournal::forget(Transform& transform) {
    // Erasing would shift the slots of the others.
    written_[transform.journalSlot_] = nullptr;
}

}  // namespace velmora
