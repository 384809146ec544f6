/*
 * Holds position, rotation and scale relative to a parent and works out world values from them on
 * demand. The world matrix is cached and checked against counters: noteChange reports a local
 * write, and each recomputation raises a version that children compare, so a write need not visit
 * the transforms below. World setters convert through the parent and store local values. Changing
 * the parent also tells the owner and its scene, since activity depends on the place in the tree.
 */
#include <algorithm>

#include "engine/scene.h"
#include "platform/core/transform_journal.h"

namespace velmora {

Transform::~Transform() {
    // Without this the journal would keep a pointer to a destroyed transform.
    if (journalSlot_ != kOutOfJournal) journal_->forget(*this);
}

void Transform::enterJournal() {
    journal_->note(*this);
}

void Transform::setLocalRotation(Quat q) {
    // Products of many turns drift from unit length, which would distort the matrix built from
    // them.
    localRotation_ = glm::normalize(q);
    noteChange();
}

Vec3 Transform::localEulerAngles() const {
    return velmora::eulerAngles(localRotation_);
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = euler(degrees);
    noteChange();
}

Mat4 Transform::localToWorld() const {
    return world();
}

// Kept until this transform or one above it is written: most are read many times a
// frame and written seldom.
const Mat4& Transform::world() const {
    std::uint64_t parentVersion = 0;
    if (parent_) {
        parent_->world();
        parentVersion = parent_->worldVersion_;
    }
    if (worldVersion_ != 0 && worldForChanges_ == changes_ && worldForParent_ == parentVersion) {
        return world_;
    }
    // A point is scaled first, then rotated, then moved.
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    world_ = parent_ ? parent_->world_ * local : local;
    worldForChanges_ = changes_;
    worldForParent_ = parentVersion;
    ++worldVersion_;
    return world_;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    return parent_ ? Vec3(parent_->world() * Vec4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p);
}

Quat Transform::rotation() const {
    // Composed from the rotations alone, so scale in the chain cannot distort the result.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(Quat q) {
    q = glm::normalize(q);
    // Solves parent * local = q for the local part.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    noteChange();
}

Vec3 Transform::eulerAngles() const {
    return velmora::eulerAngles(rotation());
}

void Transform::setEulerAngles(Vec3 degrees) {
    setRotation(euler(degrees));
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis, so 2 above 3 gives 6. Rotations in between are ignored, which makes
    // it approximate for uneven scales.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; on the left, as below,
        // about the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(Vec3 axisOfTurn, float degrees, Space space) {
    const Quat turn = angleAxis(degrees, axisOfTurn);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::translate(Vec3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 direction = target - position();
    // Closer than about 1e-6 there is no direction to face, so the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    setRotation(lookRotation(direction, worldUp));
}

Vec3 Transform::transformPoint(Vec3 p) const {
    return Vec3(world() * Vec4(p, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    return Vec3(worldToLocal() * Vec4(p, 1));
}

Vec3 Transform::transformDirection(Vec3 d) const {
    return rotation() * d;
}

Vec3 Transform::inverseTransformDirection(Vec3 d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a loop
    // These must be read while the old parent is still in place.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Old and new parent may have equal version numbers, so the versions alone would not show
    // world() that the parent changed.
    noteChange();
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 gives 3. The matrix has not been read since
        // setRotation reported its change, so this direct write is picked up too.
        localScale_ = worldScale / parentScale;
    }
    // A bare new object being put in its place has nothing below it to tell about.
    if (!owner_.components().empty() || !children_.empty()) owner_.scene().noteStructureChange();
    owner_.refreshActiveState();
}

// An empty path gives this transform. At each level the first child with the name is taken and no
// other is tried, so of two children "Arm" only the first is searched for "Arm/Hand".
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

std::string Transform::path() const {
    std::string p = owner_.name();
    for (const Transform* t = parent_; t; t = t->parent_) p = t->owner_.name() + "/" + p;
    return "@" + p;
}

}  // namespace velmora
