/*
 * Owns a scene's objects and takes their components through waking, copying, searching and
 * destruction. Registered components are woken at once, or together when the outermost batch ends,
 * which is how instantiate gets its copies complete before any awake runs. Destroying works in two
 * steps: destroy only sets marks and fills the pending lists, and collectDestroyed later runs the
 * callbacks, unhooks the pointers and frees the memory. The component lists hold plain pointers
 * into what objects_ owns, so they have to be purged before an object goes.
 */
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/engine.h"
#include "platform/core/backend_access.h"
#include "platform/core/field_values.h"

namespace velmora {

// Unlike destroyNow, this dispatches neither onDisable nor onDestroy; it only ends the handles.
Scene::~Scene() {
    // Components go before the objects they sit on, and every handle dies with them.
    for (auto& object : objects_) {
        for (auto& c : object->components_) c->life_->alive = false;
        object->life_->alive = false;
    }
}

void Scene::setIdentity(std::string name, int index, BackendKey) {
    name_ = std::move(name);
    index_ = index;
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(engine_, std::move(name)));
    GameObject& object = *objects_.back();
    // Serials rise in the order objects are appended to objects_, which lets collectDestroyed
    // restore the list's order by sorting on them.
    object.serial_ = ++objectsMade_;
    // With false the local values stay as they are, so a new object starts at its parent's origin.
    if (parent) object.transform().setParent(parent, false);
    return object;
}

void Scene::registerComponent(Component& component, BackendKey) {
    components_.push_back(&component);
    // This counts every registration and is not lowered on removal; catchUp uses the difference
    // since its last visit to find the newcomers.
    ++registrations_;
    for (auto& list : callees_) list.push_back(&component);
    unstarted_.push_back(&component);
    if (component.movesItsObject()) noteStructureChange();
    if (batchDepth_ > 0) {
        // While a batch is open nothing is awoken; whoever ends the outermost batch gets the list
        // and must pass it to wake.
        batch_.push_back(&component);
    } else {
        wake({&component}, backendKey());
    }
}

void Scene::beginBatch(BackendKey) {
    ++batchDepth_;
}

std::vector<Component*> Scene::endBatch(BackendKey) {
    // Only the outermost end hands over the list. With two batches open, the first call takes the
    // depth from 2 to 1 and returns nothing, so its components wait for the outer one.
    if (--batchDepth_ > 0) return {};
    return std::exchange(batch_, {});
}

// Runs in two passes, so every fresh component has had its awake before any of them is refreshed
// to live.
void Scene::wake(const std::vector<Component*>& fresh, BackendKey) {
    for (Component* c : fresh) {
        if (c->awoken_ || c->pendingDestroy_) continue;
        // Set before the call, so that a wake reached from inside awake cannot awaken the same
        // component twice.
        c->awoken_ = true;
        engine_.dispatch(*c, "awake", [c] { c->awake(); });
    }
    for (Component* c : fresh) c->refreshLive();
}

namespace {
// Pairs the two trees by child index, so both must have the same shape and child order, as they do
// right after copyTree.
void mapSubtree(const Transform& from, Transform& to, std::map<GameObject*, GameObject*>& map) {
    map[&from.gameObject()] = &to.gameObject();
    for (size_t i = 0; i < from.childCount(); ++i) mapSubtree(from.child(i), to.child(i), map);
}
}  // namespace

GameObject& Scene::instantiate(const GameObject& original, Transform* parent) {
    // Passing the world pose puts the copy where the original stands, even under another parent;
    // the scale is copied as a local value.
    return instantiate(original, original.transform().position(), original.transform().rotation(),
                       parent);
}

GameObject& Scene::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent) {
    beginBatch(backendKey());
    // First the bare tree, so that references into it can be pointed at the copies.
    std::function<GameObject&(const GameObject&, Transform*)> copyTree =
        [&](const GameObject& from, Transform* under) -> GameObject& {
        GameObject& copy = createObject(from.name(), under);
        copy.setTag(from.tag());
        copy.setLayer(from.layer());
        copy.activeSelf_ = from.activeSelf_;
        copy.transform().setLocalPosition(from.transform().localPosition());
        copy.transform().setLocalRotation(from.transform().localRotation());
        copy.transform().setLocalScale(from.transform().localScale());
        for (size_t i = 0; i < from.transform().childCount(); ++i) {
            copyTree(from.transform().child(i).gameObject(), &copy.transform());
        }
        return copy;
    };
    GameObject& root = copyTree(original, parent);
    if (!original.activeSelf_) root.activeSelf_ = false;
    // The copied local pose of the root is replaced here. It has to come after parenting, because
    // a world pose is turned into local values through the parent.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);

    std::map<GameObject*, GameObject*> map;
    mapSubtree(original.transform(), root.transform(), map);
    const auto remap = [&map](GameObject* target) -> GameObject* {
        auto found = map.find(target);
        // A target outside the copied tree is not in the map and is kept, so the copy refers to
        // the same outside object as the original does.
        return found == map.end() ? target : found->second;
    };
    // Every copy exists before any field is written, so a reference to a component
    // of the copied tree finds its copy.
    std::vector<std::pair<Component*, Component*>> copies;
    for (auto [from, to] : map) {
        for (auto& c : from->components_) {
            if (c->pendingDestroy_) continue;
            std::unique_ptr<Component> copy = engine_.registry().create(c->className());
            if (!copy) continue;  // a class added from code only; nothing to copy it with
            copy->enabled_ = c->enabled_;
            copies.emplace_back(c.get(), &to->addComponent(std::move(copy), c->className()));
        }
    }
    // Fields are written while the batch is still open, so awake already sees the final values and
    // the redirected references.
    for (auto [from, to] : copies) writeFields(*to, readFields(*from), remap);
    // Inside an outer batch endBatch returns an empty list, and the copies wake when that batch
    // ends.
    wake(endBatch(backendKey()), backendKey());
    return root;
}

Ref<GameObject> Scene::find(std::string_view name) const {
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    const size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        Ref<GameObject> found = findPath(name);
        // findPath also returns inactive objects, so the check is made here. An inactive match
        // gives an empty result; no second object with the same path is tried.
        return found && found->activeInHierarchy() ? found : Ref<GameObject>();
    }
    for (const auto& object : objects_) {
        if (object->name() == name && !object->pendingDestroy_ && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return {};
}

// Takes the form Transform::path writes. "@House/Door/Knob" splits into the root name "House" and
// the rest "Door/Knob"; "@House" leaves an empty rest, for which Transform::find returns the root
// itself. When several roots share the name, each is tried until one has the rest.
Ref<GameObject> Scene::findPath(std::string_view path) const {
    if (!path.empty() && path.front() == '@') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& object : objects_) {
        if (object->transform().parent() || object->name() != rootName) continue;
        if (Transform* t = object->transform().find(rest)) return &t->gameObject();
    }
    return {};
}

Ref<GameObject> Scene::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object->tag() == tag && !object->pendingDestroy_ && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return {};
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> all;
    for (const auto& object : objects_) {
        if (object->tag() == tag && !object->pendingDestroy_ && object->activeInHierarchy()) {
            all.push_back(object.get());
        }
    }
    return all;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> all;
    for (const auto& object : objects_) {
        if (!object->transform().parent()) all.push_back(object.get());
    }
    return all;
}

// Only marks the object and what is below it; it stays in objects_ and its pointers stay valid
// until collectDestroyed. A second call for the same object does nothing.
void Scene::destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    markDestroyed(object);
    anyPending_ = true;
}

void Scene::markDestroyed(GameObject& object) {
    object.pendingDestroy_ = true;
    // A child destroyed before its parent is entered twice; collectDestroyed drops the repeats.
    marked_.push_back(&object);
    for (Transform* child : object.transform().children()) markDestroyed(child->gameObject());
}

void Scene::destroy(Component& component) {
    component.pendingDestroy_ = true;
    pendingComponents_.push_back(&component);
    anyPending_ = true;
    if (component.movesItsObject()) noteStructureChange();
}

void Scene::destroyAllButPersistent(BackendKey) {
    for (auto& object : objects_) {
        // Only a root's persistent flag counts: a child goes or stays with its root. Marking does
        // not change objects_, so the loop may go on.
        if (!object->transform().parent() && !object->persistent_) destroy(*object);
    }
}

// Tells an object's components that they are going but frees nothing. Each life flag is cleared
// after that component's callbacks, so its handle still works while they run, and the object's own
// handle ends last.
void Scene::destroyNow(GameObject& object) {
    for (auto& c : object.components_) {
        if (c->live_) {
            c->live_ = false;
            engine_.dispatch(*c, "onDisable", [&c] { c->onDisable(); });
        }
        engine_.dispatch(*c, "onDestroy", [&c] { c->onDestroy(); });
        engine_.forgetComponent(*c);
        c->life_->alive = false;
    }
    object.life_->alive = false;
}

// Tests just the tail of components_ that this list has not seen. With 10 registrations and 7
// seen, the last 3 entries are checked.
void Scene::catchUp(OfClass& list) const {
    const auto unseen = std::ptrdiff_t(registrations_ - list.seen);
    for (auto c = components_.end() - unseen; c != components_.end(); ++c) {
        if (list.matches(*c)) list.found.push_back(*c);
    }
    list.seen = registrations_;
}

template <class Gone>
void Scene::forgetComponents(Gone gone) {
    for (auto& [type, list] : ofClass_) {
        // Each list must catch up before anything is erased: the count of unseen entries matches
        // the tail of components_ only while no entry has been removed from it.
        catchUp(list);
        std::erase_if(list.found, gone);
    }
    std::erase_if(components_, gone);
    std::erase_if(batch_, gone);
    std::erase_if(unstarted_, gone);
    for (auto& list : callees_) std::erase_if(list, gone);
}

// Frees the given objects at once without any callback. The list has to cover whole subtrees,
// since a child left out would keep a pointer to its freed parent.
void Scene::discard(const std::vector<GameObject*>& objects, BackendKey) {
    std::set<const GameObject*> gone(objects.begin(), objects.end());
    for (GameObject* object : objects) {
        for (auto& c : object->components_) c->life_->alive = false;
        object->life_->alive = false;
        Transform* parent = object->transform().parent();
        // A parent that is going too needs no tidying; one that stays must lose the child from its
        // list.
        if (parent && !gone.contains(&parent->gameObject())) {
            auto& siblings = parent->children_;
            std::erase(siblings, &object->transform());
        }
    }
    // This runs before objects_ is trimmed, because the test reads the object of each component.
    forgetComponents([&](const Component* c) { return gone.contains(&c->gameObject()); });
    std::erase_if(pendingComponents_,
                  [&](const Component* c) { return gone.contains(&c->gameObject()); });
    std::erase_if(marked_, [&](const GameObject* o) { return gone.contains(o); });
    std::erase_if(objects_, [&](auto& object) { return gone.contains(object.get()); });
}

// Costs by what was destroyed, not by the size of the scene: the objects and components
// marked since the last time are taken in the order of the scene's list, as a walk over
// the whole list would meet them.
size_t Scene::collectDestroyed(BackendKey) {
    if (!anyPending_) return 0;
    // Cleared before the callbacks, so that a destroy made by one of them sets it again for the
    // next call.
    anyPending_ = false;
    const auto older = [](const GameObject* a, const GameObject* b) {
        return a->serial_ < b->serial_;
    };
    const auto inOrder = [&](std::vector<GameObject*>& objects) {
        std::sort(objects.begin(), objects.end(), older);
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    };
    // Components removed on their own, from objects that stay.
    std::vector<GameObject*> owners;
    // The list is taken out whole, so components that a callback marks go into a fresh one.
    for (Component* c : std::exchange(pendingComponents_, {})) owners.push_back(&c->gameObject());
    inOrder(owners);
    // Components of a doomed object are told by destroyNow below, so telling them here would do it
    // twice.
    std::erase_if(owners, [](const GameObject* o) { return o->pendingDestroy_; });
    for (GameObject* object : owners) {
        for (auto& c : object->components_) {
            if (!c->pendingDestroy_) continue;
            c->refreshLive();
            engine_.dispatch(*c, "onDestroy", [&c] { c->onDestroy(); });
            engine_.forgetComponent(*c);
            c->life_->alive = false;
        }
    }
    // An object moved under a doomed parent after the marking goes with it; one that an
    // onDestroy marks goes in a further round, told like the rest, never freed untold.
    std::vector<GameObject*> doomed;
    // marked_ can grow while callbacks run, hence the size is read again for each round. If A with
    // child B is marked, the first round gathers A, B and B again, reduced to A and B. If B's
    // onDestroy then marks C, a second round takes C.
    for (size_t taken = 0; taken < marked_.size();) {
        std::vector<GameObject*> round;
        for (; taken < marked_.size(); ++taken) addSubtree(*marked_[taken], round);
        inOrder(round);
        // Drops objects that an earlier round has told already; their memory is still there, as
        // freeing waits until the end.
        std::erase_if(round, [](const GameObject* o) { return !o->life_->alive; });
        // The whole round is flagged before the first callback, so find and findWithTag no longer
        // return any of it meanwhile.
        for (GameObject* object : round) object->pendingDestroy_ = true;
        for (GameObject* object : round) destroyNow(*object);
        doomed.insert(doomed.end(), round.begin(), round.end());
    }
    // Detach before freeing, so no surviving parent keeps a dangling child.
    for (GameObject* object : doomed) {
        Transform* parent = object->transform().parent();
        if (parent && !parent->gameObject().pendingDestroy_) {
            auto& siblings = parent->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform()),
                           siblings.end());
        }
    }
    forgetComponents(
        [](const Component* c) { return c->pendingDestroy_ || c->gameObject().pendingDestroy_; });
    // Marked while these were destroyed: they wait for the next time, unless their object
    // goes now.
    std::erase_if(pendingComponents_,
                  [](const Component* c) { return c->gameObject().pendingDestroy_; });
    // A component that was marked but not yet told still has its life flag set and stays with its
    // owner.
    const auto finished = [](auto& c) { return c->pendingDestroy_ && !c->life_->alive; };
    for (GameObject* object : owners) std::erase_if(object->components_, finished);
    marked_.clear();
    const size_t before = objects_.size();
    std::erase_if(objects_, [](auto& object) { return object->pendingDestroy_; });
    // Counts objects only, so a call that removed nothing but components returns 0.
    return before - objects_.size();
}

void Scene::addSubtree(GameObject& top, std::vector<GameObject*>& into) {
    into.push_back(&top);
    for (Transform* child : top.transform().children()) addSubtree(child->gameObject(), into);
}

}  // namespace velmora
