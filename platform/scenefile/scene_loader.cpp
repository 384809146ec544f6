/*
 * Turns YAML scene files, their parts and prefabs into objects of the engine's scene. A build runs
 * in passes over one Context: reading the documents makes the objects and components and queues
 * their values, then fillFields() fills the components, applyOverrides() applies what prefab
 * instances change, and switchOffInactive() follows. References are resolved in the later passes,
 * when every object exists. All this happens inside a scene batch, whose objects sleep until
 * wake() is called, and an exception in any pass discards what was created. Errors are
 * SceneFileErrors that begin with a file and a place in it.
 */
#include "platform/scenefile/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/model.h"
#include "engine/navigation.h"
#include "platform/core/backend_access.h"
#include "platform/core/paths.h"
#include "platform/core/text_file.h"
#include "platform/core/yaml_reader.h"

namespace velmora {

namespace {

// Scene files are small; a bigger one is a mistake, or not a scene file.
constexpr std::size_t kMaxSceneFileBytes = 16 << 20;
// Numbers beyond this are no place, size or speed the game has, and the physics and the
// walkable mesh do not survive them.
constexpr float kLargestNumber = 1e6f;

// Marked noreturn so that functions returning a value, such as wholeNumber(), may end in a failure
// without a return statement.
[[noreturn]] void fail(const std::string& file, const YAML::Mark& mark, const std::string& what) {
    throw SceneFileError(yamlPlace(file, mark) + ": " + what);
}

// Parser errors become SceneFileError, the type the scene manager catches; a YamlError let through
// here would pass its handlers by.
YamlNode parseText(const std::string& text, const std::string& origin) {
    try {
        return loadYaml(text, origin);
    } catch (const YamlError& e) {
        throw SceneFileError(e.what());
    }
}

// Reads a file whole; `place` is where a message about it points (the file itself when
// it is not named from another one).
YamlNode parseFile(const std::filesystem::path& file, const std::string& place) {
    std::string why;
    const auto text = readTextFile(file, kMaxSceneFileBytes, why);
    // A file that cannot be read is reported at the place that named it, such as a line in the
    // scene that lists it as a part. A YAML error below is reported in the file itself.
    if (!text) throw SceneFileError(place + ": " + file.string() + ": " + why);
    try {
        return loadCachedYaml(*text, file.string());
    } catch (const YamlError& e) {
        throw SceneFileError(e.what());
    }
}

YamlNode parseFile(const std::filesystem::path& file) {
    return parseFile(file, file.string() + ":1:1");
}

// A node together with the file it came from, for messages.
struct Located {
    YamlNode node;
    // A YAML mark holds a line and a column but no file name, so the name has to travel with the
    // node.
    std::string file;

    [[noreturn]] void fail(const std::string& what) const {
        velmora::fail(file, node.Mark(), what);
    }
    Located at(const std::string& key) const {
        // Through a const node: reading a missing key must not turn the node into a map.
        const YamlNode& n = node;
        return {n[key], file};
    }
};

float number(const Located& v, const char* what) {
    if (!v.node.IsScalar()) v.fail(std::string("expected ") + what);
    float value = 0;
    try {
        value = v.node.as<float>();
    } catch (const YAML::Exception&) {
        v.fail(std::string("expected ") + what + ", found '" + v.node.Scalar() + "'");
    }
    // YAML has spellings for infinity and not-a-number that convert to a float without an error,
    // so finiteness is checked apart from the conversion. The limit itself is allowed: 1e6 passes
    // and 1.1e6 does not.
    if (!std::isfinite(value) || std::abs(value) > kLargestNumber) {
        v.fail(std::string("expected ") + what + " between -1e6 and 1e6, found '" +
               v.node.Scalar() + "'");
    }
    return value;
}

// Checks the length before reading anything, so a caller may index up to `least` without looking:
// vec3() asks for exactly 3 and takes n[0] to n[2]. Between `least` and `most` the caller has to
// look at the size, as the colour reader does.
std::vector<float> numbers(const Located& v, size_t least, size_t most, const char* what) {
    if (!v.node.IsSequence() || v.node.size() < least || v.node.size() > most) {
        v.fail(std::string("expected ") + what);
    }
    std::vector<float> out;
    for (size_t i = 0; i < v.node.size(); ++i) out.push_back(number({v.node[i], v.file}, what));
    return out;
}

int wholeNumber(const Located& v) {
    // A scalar that is no int, such as 2.5, falls through the empty handler and gets the same
    // message as a list or a map.
    if (v.node.IsScalar()) {
        try {
            return v.node.as<int>();
        } catch (const YAML::Exception&) {
        }
    }
    v.fail("expected a whole number");
}

Vec3 vec3(const Located& v) {
    const auto n = numbers(v, 3, 3, "[x, y, z]");
    return {n[0], n[1], n[2]};
}

}  // namespace

// A parsed prefab, kept for later instances. The loader holds each one through its own unique_ptr,
// so a reference returned by prefab() stays good while nested prefabs are added to the map.
struct SceneLoader::PrefabFile {
    YamlNode object;
    std::string file;
};

// Everything a build keeps between making the objects and filling in their fields.
// One build: it reads the objects of a file and its parts, then their components'
// fields, then the prefab instances' overrides, so that every reference can reach every
// object of the build.
struct SceneLoader::Context {
    // A prefab may hold instances of others, this many deep; more is a loop in all but name.
    static constexpr size_t kMaxPrefabDepth = 16;
    // Objects one build may make, whatever prefabs and aliases multiply.
    static constexpr size_t kMaxObjects = 100'000;

    SceneLoader& loader;
    Engine& engine;
    std::string origin;
    // A scene load sees only its own objects and the survivors of earlier scenes, as
    // the rest go; anything else may reach any object already in the scene.
    bool replacesScene = false;
    // Everything the build has made, objects inside prefabs and models included. A failed build
    // discards exactly this list, so an object has to be entered as soon as it exists, before
    // anything else can throw.
    std::vector<GameObject*> created;
    // Where the objects of the build's own files start, for messages about them; what a
    // prefab instance makes is the instance's.
    std::unordered_map<const GameObject*, std::string> places;
    // The objects without a parent, from the file and its parts alike, in the order they were
    // read. They are the build's result and the names that references start from.
    std::vector<GameObject*> roots;
    std::vector<GameObject*> inactive;

    // A component's values wait here until the documents are read to the end, since they may refer
    // to an object that comes later in the file or in another part.
    struct Pending {
        Component* component;
        Located values;
        GameObject* prefabRoot;
    };
    // The `set:` map of one prefab instance, kept until the components hold the values their
    // prefab gave them.
    struct Override {
        GameObject* instance;
        Located values;
    };
    std::vector<Pending> pending;
    std::vector<Override> overrides;
    // Shared by the whole build, so a part is also refused when two different files include it,
    // not just when one file lists it twice.
    std::set<std::string> partsSeen;
    std::vector<std::string> prefabChain;  // the instances being read, outermost first

    // Roots by name, made when the first reference is resolved: by then every object
    // of the build exists. Survivors of earlier scenes are kept apart, as they win.
    std::multimap<std::string, GameObject*> rootsByName;
    std::multimap<std::string, GameObject*> survivorsByName;
    bool indexed = false;

    Context(SceneLoader& owner, Engine& e, std::string file, bool replaces)
        : loader(owner), engine(e), origin(std::move(file)), replacesScene(replaces) {}

    // The steps of a build, in their order.
    void readDocument(const Located& doc, const std::filesystem::path& here);
    void readParts(const Located& parts, const std::filesystem::path& here);
    GameObject& readObject(const Located& definition, Transform* parent, GameObject* prefabRoot);
    GameObject& readPrefabInstance(const Located& definition, Transform* parent);
    GameObject& readOwnObject(const Located& definition, Transform* parent);
    void readComponents(const Located& definition, GameObject& object);
    void readChildren(const Located& definition, GameObject& object, GameObject* prefabRoot);
    void readActive(const Located& definition, GameObject& object);
    void fillFields();
    void applyOverrides();
    void applyOverride(const Override& o, const Located& key, const Located& value);
    void switchOffInactive();
    void refuseGroundTooLarge();

    GameObject& make(const Located& where, Transform* parent);
    void remember(const GameObject& object, const Located& where);
    std::string placeOf(const GameObject& object) const;
    void indexRoots();
    GameObject* root(const std::string& name, const Located& where, const std::string& path);
    GameObject* resolve(const std::string& text, const Located& where, GameObject* prefabRoot);
};

namespace {

// Finds one child by name; two of that name make the path ambiguous.
GameObject* uniqueNamed(const std::vector<GameObject*>& candidates, std::string_view name,
                        const Located& where, const std::string& path) {
    GameObject* found = nullptr;
    for (GameObject* c : candidates) {
        if (c->name() != name) continue;
        if (found)
            where.fail("ambiguous reference " + path + ": two objects named '" + std::string(name) +
                       "' side by side");
        found = c;
    }
    return found;
}

std::vector<GameObject*> childrenOf(GameObject& object) {
    std::vector<GameObject*> all;
    for (Transform* t : object.transform().children()) all.push_back(&t->gameObject());
    return all;
}

// Goes down one name at a time: for "Hall/Door" it looks for Hall among the children of `from`,
// then for Door among Hall's. An empty `rest` gives `from` itself, and a name that is not found
// ends the loop with null, which the callers report.
GameObject* walk(GameObject* from, std::string_view rest, const Located& where,
                 const std::string& path) {
    while (from && !rest.empty()) {
        const size_t slash = rest.find('/');
        from = uniqueNamed(childrenOf(*from), rest.substr(0, slash), where, path);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return from;
}

}  // namespace

// Finds the object a reference names. "@Hall/Door" looks for a root called Hall and walks down to
// Door, while "@." and "@./Door" start at prefabRoot. No such object gives null, so that the
// caller can word the message; a reference that is badly written or ambiguous throws here.
GameObject* SceneLoader::Context::resolve(const std::string& text, const Located& where,
                                          GameObject* prefabRoot) {
    if (text.empty() || text[0] != '@') where.fail("a reference is written \"@Path/To/Object\"");
    std::string_view path = std::string_view(text).substr(1);
    if (path == "." || path.starts_with("./")) {
        if (!prefabRoot) where.fail("\"@.\" refers to a prefab's root, and this is no prefab");
        // Two characters are cut only when more follow, so "." and "./" both leave an empty path
        // and mean the root itself.
        return walk(prefabRoot, path.size() > 2 ? path.substr(2) : std::string_view{}, where, text);
    }
    const size_t slash = path.find('/');
    const std::string rootName(path.substr(0, slash));
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* found = root(rootName, where, text);
    return found ? walk(found, rest, where, text) : nullptr;
}

namespace {
// The multimap holds on to every root of a name, so a duplicate is refused when a reference asks
// for it. Two roots of one name that nothing refers to are accepted.
GameObject* onlyOne(const std::multimap<std::string, GameObject*>& byName, const std::string& name,
                    const Located& where, const std::string& path) {
    auto [first, last] = byName.equal_range(name);
    if (first == last) return nullptr;
    if (std::next(first) != last) {
        where.fail("ambiguous reference " + path + ": two objects named '" + name +
                   "' side by side");
    }
    return first->second;
}
}  // namespace

// A survivor of an earlier scene goes before an object of this build of the same name:
// a scene that made a holder brings it again on its next visit, and the copy that
// carries the state is the one that survived.
GameObject* SceneLoader::Context::root(const std::string& name, const Located& where,
                                       const std::string& path) {
    if (!indexed) indexRoots();
    if (GameObject* survivor = onlyOne(survivorsByName, name, where, path)) return survivor;
    return onlyOne(rootsByName, name, where, path);
}

void SceneLoader::Context::indexRoots() {
    // The index is made once for the build, so it knows the roots by the names they had when the
    // first reference was resolved.
    indexed = true;
    std::set<GameObject*> ours(roots.begin(), roots.end());
    for (GameObject* r : roots) rootsByName.emplace(r->name(), r);
    for (GameObject* r : engine.scene().roots()) {
        // The scene's list may hold this build's roots as well. Entered a second time, each would
        // look like two objects of one name, and every reference to it would be ambiguous.
        if (ours.contains(r) || r->pendingDestroy()) continue;
        if (r->persistent()) {
            survivorsByName.emplace(r->name(), r);
        } else if (!replacesScene) {
            rootsByName.emplace(r->name(), r);
        }
    }
}

namespace {

// Reads one value of each declared field type from a YAML node.
class ValueReader {
  public:
    ValueReader(SceneLoader::Context& context, GameObject* prefabRoot)
        : context_(context), prefabRoot_(prefabRoot) {}

    void read(const Located& v, bool& out) {
        try {
            out = v.node.as<bool>();
        } catch (const YAML::Exception&) {
            v.fail("expected true or false");
        }
    }
    void read(const Located& v, int& out) { out = wholeNumber(v); }
    void read(const Located& v, float& out) { out = number(v, "a number"); }
    void read(const Located& v, std::string& out) {
        if (!v.node.IsScalar()) v.fail("expected a text");
        out = v.node.Scalar();
    }
    void read(const Located& v, Vec2& out) {
        const auto n = numbers(v, 2, 2, "[x, y]");
        out = {n[0], n[1]};
    }
    void read(const Located& v, Vec3& out) { out = vec3(v); }
    void read(const Located& v, Color& out) {
        const auto n = numbers(v, 3, 4, "[r, g, b] or [r, g, b, a]");
        // A colour of three numbers is opaque: [1, 0.5, 0] is read as 1, 0.5, 0, 1.
        out = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
    }
    // null clears the reference. Anything else must lead to an object, and bind() then has to
    // accept it: it returns false when the object lacks the kind of thing the field refers to,
    // which makes a message of its own.
    void read(const Located& v, RefBase& out) {
        if (v.node.IsNull()) {
            out.bind(nullptr);
            return;
        }
        if (!v.node.IsScalar()) v.fail("expected a reference \"@Path\" or null");
        const std::string text = v.node.Scalar();
        GameObject* target = context_.resolve(text, v, prefabRoot_);
        if (!target) v.fail("reference to no object: " + text);
        if (!out.bind(target)) v.fail(text + " has no " + out.targetKind());
    }
    // null empties the field. Otherwise the field's own type decides what kind of asset is loaded
    // under the name, and a failed load is reported at this place in the scene file instead of as
    // a bare AssetError.
    void read(const Located& v, AssetBase& out) {
        if (v.node.IsNull()) {
            out.assign(nullptr, "");
            return;
        }
        if (!v.node.IsScalar()) v.fail("expected an asset name");
        try {
            out.assign(context_.engine.assets().load(out.type(), v.node.Scalar()), v.node.Scalar());
        } catch (const AssetError& e) {
            v.fail(e.what());
        }
    }
    // Splits "@Hall/Door:Hinge.open" into the target "@Hall/Door", the class Hinge and the method
    // open. Without a dot the class stays empty and the whole call is the method, as in
    // "@Hall/Door:open". The class name is looked up in the registry; the method name is stored as
    // written.
    void read(const Located& v, MethodBinding& out) {
        if (v.node.IsNull()) {
            out = {};
            return;
        }
        if (!v.node.IsScalar()) v.fail("expected \"@Path:Class.method\"");
        const std::string text = v.node.Scalar();
        // The last colon is the divider, so an object's name may hold colons itself.
        const size_t colon = text.rfind(':');
        if (colon == std::string::npos) v.fail("expected \"@Path:Class.method\", found " + text);
        const std::string target = text.substr(0, colon);
        const std::string call = text.substr(colon + 1);
        GameObject* object = context_.resolve(target, v, prefabRoot_);
        if (!object) v.fail("reference to no object: " + target);
        const size_t dot = call.find('.');
        out.target.bind(object);
        out.className = dot == std::string::npos ? "" : call.substr(0, dot);
        out.method = dot == std::string::npos ? call : call.substr(dot + 1);
        if (!out.className.empty() && !context_.engine.registry().has(out.className)) {
            v.fail("unknown class " + out.className);
        }
    }
    void read(const Located& v, ListBase& out);

  private:
    SceneLoader::Context& context_;
    GameObject* prefabRoot_;
};

// Reads whatever single field it is shown from one node: a list's element.
class ElementReader : public FieldsOf<ElementReader> {
  public:
    ElementReader(ValueReader& reader, Located value) : reader_(reader), value_(std::move(value)) {}
    template <class T>
    void visit(std::string_view, T& v) {
        reader_.read(value_, v);
    }

  private:
    ValueReader& reader_;
    Located value_;
};

// Sizes the list to the node, then has visitElement() show each element with its own type to an
// ElementReader, which comes back to the read() for that type. [a, b] therefore leaves two
// elements whatever number the field held before, and null leaves none. A bad element is reported
// at its own place in the file.
void ValueReader::read(const Located& v, ListBase& out) {
    if (v.node.IsNull()) {
        out.resize(0);
        return;
    }
    if (!v.node.IsSequence()) v.fail("expected a list [a, b, ...]");
    out.resize(v.node.size());
    for (size_t i = 0; i < v.node.size(); ++i) {
        ElementReader element(*this, {v.node[i], v.file});
        out.visitElement(i, element, "");
    }
}

// Fills the declared fields of a component from a map of field names to values; every
// key of the map must be a declared field.
class ComponentReader : public FieldsOf<ComponentReader> {
  public:
    ComponentReader(ValueReader& reader, const Located& values, std::string className)
        : reader_(reader), values_(values), className_(std::move(className)) {}

    // Every component entry may say `enabled: false`, so that something the game
    // switches on later can start switched off.
    void readEnabled(Component& component) {
        // A missing key must leave the component as it is: an override goes through here too, and
        // setting one field must not switch the component on again.
        if (!values_.node.IsMap() || !values_.node["enabled"]) return;
        bool enabled = true;
        reader_.read(values_.at("enabled"), enabled);
        // Entered by hand because this key is not read through visit(); checkAllUsed() would
        // otherwise call it unknown.
        used_.insert("enabled");
        component.setEnabled(enabled);
    }

    // Keys that named no field of the class.
    void checkAllUsed() const {
        // Has to run after the component's fields(), which fills used_ by way of visit(). Any key
        // still missing from the set was asked for by no field, which is how a misspelt name is
        // found.
        if (!values_.node.IsMap()) return;
        for (auto it = values_.node.begin(); it != values_.node.end(); ++it) {
            const std::string key = it->first.Scalar();
            if (!used_.contains(key)) {
                velmora::fail(values_.file, it->first.Mark(),
                              "unknown field '" + key + "' of " + className_);
            }
        }
    }

    // Called from a component's fields() with a declared field's name and the field itself. A
    // field the map does not mention keeps its value: the class's default when a component is
    // first filled, the prefab's when an override sets another field.
    template <class T>
    void visit(std::string_view name, T& target) {
        // An entry without values, written '- Hinge:', holds null instead of a map and leaves the
        // fields at their defaults.
        if (!values_.node.IsMap()) return;
        const std::string key(name);
        if (!values_.node[key]) return;
        used_.insert(key);
        reader_.read(values_.at(key), target);
    }

  private:
    ValueReader& reader_;
    // Held by reference, so the values must outlive the reader; a temporary passed to the
    // constructor would dangle.
    const Located& values_;
    std::string className_;
    std::set<std::string> used_;
};

// What a `set:` key without a dot may name. Components, children, prefab and model are not among
// them: an override changes the values of an instance, not what it is made of.
const std::set<std::string> kOverridableProperties = {"name",     "tag",      "layer", "active",
                                                      "position", "rotation", "scale"};

// A key outside this set is an error, so a misspelt one is reported at its place instead of being
// passed over.
const std::set<std::string> kObjectKeys = {
    "name",       "tag",      "layer",  "active", "position", "rotation", "scale",
    "components", "children", "prefab", "set",    "model",    "node"};

}  // namespace

SceneLoader::SceneLoader(Engine& engine, std::filesystem::path prefabDir)
    : engine_(engine), prefabDir_(std::move(prefabDir)) {}

SceneLoader::~SceneLoader() = default;

const SceneLoader::PrefabFile& SceneLoader::prefab(const std::string& name,
                                                   const std::string& place) {
    // A prefab is read at its first use and served from the map after that. A file that fails is
    // not entered, so the next request tries it again.
    if (auto found = prefabs_.find(name); found != prefabs_.end()) return *found->second;
    const std::filesystem::path file = prefabDir_ / (name + ".yaml");
    if (!fileExists(file)) {
        throw SceneFileError(place + ": no prefab '" + name + "' (" + file.string() + ")");
    }
    YamlNode root = parseFile(file, place);
    // The root is tested before it is indexed, as a file holding a list or a single value has no
    // 'object' key to ask for.
    if (!root.IsMap() || !root["object"] || !root["object"].IsMap()) {
        throw SceneFileError(file.string() + ":1:1: a prefab file holds one 'object:'");
    }
    auto loaded = std::make_unique<PrefabFile>(PrefabFile{root["object"], file.string()});
    return *prefabs_.emplace(name, std::move(loaded)).first->second;
}

namespace {

// Touches only the properties the map holds, so it serves both an object's whole definition and an
// override of one property: {position: [0, 1, 0]} moves the object and leaves its name, tag and
// layer alone. `active` is not handled here but by readActive().
void applyObjectProperties(GameObject& object, const Located& definition) {
    const YamlNode& n = definition.node;
    if (n["name"]) {
        if (!n["name"].IsScalar()) definition.at("name").fail("expected a name");
        object.setName(n["name"].Scalar());
    }
    if (n["tag"]) {
        if (!n["tag"].IsScalar()) definition.at("tag").fail("expected a tag");
        object.setTag(n["tag"].Scalar());
    }
    if (n["layer"]) {
        const int layer = wholeNumber(definition.at("layer"));
        if (layer < 0 || layer > 31) definition.at("layer").fail("a layer is 0 to 31");
        object.setLayer(layer);
    }
    if (n["position"]) object.transform().setLocalPosition(vec3(definition.at("position")));
    if (n["rotation"]) object.transform().setLocalEulerAngles(vec3(definition.at("rotation")));
    if (n["scale"]) object.transform().setLocalScale(vec3(definition.at("scale")));
}

// The surfaces of a model node on `object`: the first on the object itself, any
// further ones (a node drawn with several materials) on children of their own.
std::vector<GameObject*> addSurfaces(GameObject& object, const ModelNode& node,
                                     SceneLoader::Context& context) {
    std::vector<GameObject*> holders;
    for (size_t i = 0; i < node.surfaces.size(); ++i) {
        GameObject* holder = &object;
        // The second surface of a node called Door goes on a child named Door.1, the third on
        // Door.2. They take the object's layer, so that layer has to be set before this is called.
        if (i > 0) {
            holder = &context.engine.scene().createObject(node.name + "." + std::to_string(i),
                                                          &object.transform());
            holder->setLayer(object.layer());
            context.created.push_back(holder);
        }
        holder->add<MeshFilter>().mesh =
            Asset<Mesh>(node.surfaces[i].mesh, node.surfaces[i].mesh->name);
        holder->add<MeshRenderer>().material = node.surfaces[i].material;
        holders.push_back(holder);
    }
    return holders;
}

// Each skinned surface bends with the objects made for its skin's joints.
void bindSkin(const std::vector<GameObject*>& holders, const Model& model, const ModelSkin& skin,
              const std::map<int, GameObject*>& made, const Located& where) {
    // The order of skin.joints is kept, because Skin pairs joints[j] with inverseBinds[j]. One
    // list serves all the holders, as the surfaces of a node share its skin.
    std::vector<Ref<Transform>> joints;
    for (int joint : skin.joints) {
        // A joint without an object lies outside the part of the model that was built, which can
        // happen when an entry picks a single node.
        const auto found = made.find(joint);
        if (found == made.end()) {
            where.fail(model.name + ".glb: a skinned node bends with joint '" +
                       model.nodes[size_t(joint)].name + "', which is not below this entry");
        }
        joints.emplace_back(found->second->transform());
    }
    for (GameObject* holder : holders) {
        Skin& bent = holder->add<Skin>();
        bent.joints = joints;
        bent.inverseBinds = skin.inverseBinds;
    }
}

// Builds the nodes below `top` (-1: the model's roots) as children of `entry`, each on
// the entry's layer.
void addModelNodes(GameObject& entry, const Model& model, int top, const Located& where,
                   SceneLoader::Context& context) {
    // Maps node numbers to the objects made for them, with the entry standing in for `top`. A node
    // whose parent is not in the map is passed over, and so is everything below it, which picks
    // out one branch in a single pass. With top = 0 and parents -1, 0, 1, -1, nodes 1 and 2 are
    // built and nodes 0 and 3 are not. A parent has to come before its children in model.nodes for
    // this to work.
    std::map<int, GameObject*> made{{top, &entry}};
    std::vector<std::pair<int, std::vector<GameObject*>>> skinned;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        const auto parent = made.find(node.parent);
        if (parent == made.end()) continue;
        GameObject& object =
            context.engine.scene().createObject(node.name, &parent->second->transform());
        // These objects do not come from make(), so they are entered here; without that a failed
        // build would leave them in the scene.
        context.created.push_back(&object);
        object.setLayer(entry.layer());
        object.transform().setLocalPosition(node.position);
        object.transform().setLocalRotation(node.rotation);
        object.transform().setLocalScale(node.scale);
        std::vector<GameObject*> holders = addSurfaces(object, node, context);
        // Skins are bound after the loop, because a joint may be a node that comes later in the
        // model than the surface it bends.
        if (node.skin >= 0) skinned.emplace_back(node.skin, std::move(holders));
        made[int(i)] = &object;
    }
    for (const auto& [skin, holders] : skinned)
        bindSkin(holders, model, model.skins[size_t(skin)], made, where);
}

// `model: NAME` makes the entry the model's root, its nodes below it; with `node: NODE`
// the entry is that one node (placed by the entry, not by the file) and what hangs
// below it.
void addModel(GameObject& entry, const Located& definition, SceneLoader::Context& context) {
    const Located name = definition.at("model");
    if (!name.node.IsScalar()) name.fail("expected a model name");
    std::shared_ptr<Model> model;
    try {
        model = context.engine.assets().load<Model>(name.node.Scalar());
    } catch (const AssetError& e) {
        name.fail(e.what());
    }
    const Located nodeName = definition.at("node");
    if (!nodeName.node) {
        addModelNodes(entry, *model, -1, name, context);
        return;
    }
    if (!nodeName.node.IsScalar()) nodeName.fail("expected a node name");
    for (size_t i = 0; i < model->nodes.size(); ++i) {
        // Should several nodes have the name, the first in the model's order is taken.
        if (model->nodes[i].name != nodeName.node.Scalar()) continue;
        // This looks at the picked node alone. A skinned node further down goes through
        // bindSkin(), which accepts it as long as its joints lie below the entry too.
        if (model->nodes[i].skin >= 0)
            nodeName.fail(model->name + ".glb: node '" + nodeName.node.Scalar() +
                          "' bends with a skin, so it is taken with the whole model");
        addSurfaces(entry, model->nodes[i], context);
        addModelNodes(entry, *model, int(i), name, context);
        return;
    }
    nodeName.fail("model " + model->name + " has no node '" + nodeName.node.Scalar() + "'");
}

// The name an entry gets when it has none of its own: its node's, or else the model's.
// applyObjectProperties() runs after it and replaces it with `name:` if there is one.
std::string defaultName(const Located& definition) {
    const Located node = definition.at("node");
    return node.node && node.node.IsScalar() ? node.node.Scalar()
                                             : definition.at("model").node.Scalar();
}

}  // namespace

// A part is a document of the same form and may have parts itself, so this and readParts() call
// each other. Parts are read first, which puts their objects ahead of the file's own among the
// roots. `here` is the folder that part names start from. `objects` may be missing or null, as in
// a file that just gathers parts.
void SceneLoader::Context::readDocument(const Located& doc, const std::filesystem::path& here) {
    if (!doc.node.IsMap()) doc.fail("a scene file is a map with 'objects:'");
    for (auto it = doc.node.begin(); it != doc.node.end(); ++it) {
        const std::string key = it->first.Scalar();
        if (key != "objects" && key != "parts" && key != "scene") {
            fail(doc.file, it->first.Mark(), "unknown key '" + key + "'");
        }
    }
    readParts(doc.at("parts"), here);
    const Located objects = doc.at("objects");
    if (!objects.node || objects.node.IsNull()) return;
    if (!objects.node.IsSequence()) objects.fail("expected a list of objects");
    for (size_t i = 0; i < objects.node.size(); ++i) {
        readObject({objects.node[i], doc.file}, nullptr, nullptr);
    }
}

void SceneLoader::Context::readParts(const Located& parts, const std::filesystem::path& here) {
    if (!parts.node) return;
    if (!parts.node.IsSequence()) parts.fail("expected a list of part files");
    for (size_t i = 0; i < parts.node.size(); ++i) {
        const Located part{parts.node[i], parts.file};
        if (!part.node.IsScalar() || part.node.Scalar().empty()) part.fail("expected a file name");
        const std::filesystem::path file = here / part.node.Scalar();
        std::error_code error;
        // Makes one name of different spellings, so that rooms/../hall.yaml and hall.yaml count as
        // the same file; if the file system cannot answer, the path is tidied as text. Refusing a
        // second inclusion also ends loops: a file that includes itself is stopped the second time
        // round.
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
        if (!partsSeen.insert((error ? file.lexically_normal() : canonical).string()).second) {
            part.fail("part file included twice: " + part.node.Scalar());
        }
        if (!fileExists(file)) part.fail("no part file " + file.string());
        readDocument({parseFile(file, yamlPlace(part.file, part.node.Mark())), file.string()},
                     file.parent_path());
    }
}

GameObject& SceneLoader::Context::make(const Located& where, Transform* parent) {
    if (created.size() >= kMaxObjects) {
        where.fail("more than " + std::to_string(kMaxObjects) + " objects in one scene");
    }
    GameObject& made = engine.scene().createObject("", parent);
    created.push_back(&made);
    // Inside a prefab the mark would point into the prefab's file. Those objects get no place, and
    // readPrefabInstance() records one for the root of the outermost instance.
    if (prefabChain.empty()) remember(made, where);
    return made;
}

void SceneLoader::Context::remember(const GameObject& object, const Located& where) {
    places[&object] = yamlPlace(where.file, where.node.Mark());
}

// The place of the object, or of the nearest object above it that has one.
std::string SceneLoader::Context::placeOf(const GameObject& object) const {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto found = places.find(&t->gameObject()); found != places.end()) {
            return found->second;
        }
    }
    // Reached for an object this build did not read, such as a survivor of an earlier scene: the
    // message then points at the start of the file being loaded.
    return origin + ":1:1";
}

// Makes one object and all that hangs below it. A prefab's object is read whole first, so the
// name, position and other properties of the entry that uses it are laid over the prefab's, and
// the entry's children are added to those the prefab has. The properties are set before the
// children are read.
GameObject& SceneLoader::Context::readObject(const Located& definition, Transform* parent,
                                             GameObject* prefabRoot) {
    if (!definition.node.IsMap()) definition.fail("an object is a map with 'name:'");
    for (auto it = definition.node.begin(); it != definition.node.end(); ++it) {
        if (!kObjectKeys.contains(it->first.Scalar())) {
            fail(definition.file, it->first.Mark(), "unknown key '" + it->first.Scalar() + "'");
        }
    }
    GameObject& made = definition.node["prefab"] ? readPrefabInstance(definition, parent)
                                                 : readOwnObject(definition, parent);
    if (!prefabRoot) prefabRoot = &made;
    for (auto it = pending.rbegin(); it != pending.rend() && &it->component->gameObject() == &made;
         ++it) {
        it->prefabRoot = prefabRoot;
    }
    if (definition.node["model"]) {
        // The order matters twice here: `name:` has to overwrite the default name, and the layer
        // has to be in place before addModel() copies it to the objects it makes.
        made.setName(defaultName(definition));
        applyObjectProperties(made, definition);
        addModel(made, definition, *this);
    } else {
        applyObjectProperties(made, definition);
    }
    readChildren(definition, made, prefabRoot);
    readActive(definition, made);
    return made;
}

GameObject& SceneLoader::Context::readPrefabInstance(const Located& definition, Transform* parent) {
    const Located ref = definition.at("prefab");
    if (definition.node["model"])
        definition.at("model").fail("an object is a prefab or a model, not both");
    if (!ref.node.IsScalar() || ref.node.Scalar().empty()) ref.fail("expected a prefab name");
    const std::string name = ref.node.Scalar();
    // The chain holds the prefabs being read at this moment, not all that were used, so two
    // instances side by side are fine. If A holds B and B holds A, the inner A is refused with "A
    // -> B -> A".
    if (std::find(prefabChain.begin(), prefabChain.end(), name) != prefabChain.end()) {
        std::string loop;
        for (const std::string& outer : prefabChain) loop += outer + " -> ";
        ref.fail("prefab '" + name + "' includes itself: " + loop + name);
    }
    if (prefabChain.size() >= kMaxPrefabDepth) {
        ref.fail("prefabs nested more than " + std::to_string(kMaxPrefabDepth) + " deep");
    }
    const PrefabFile& file = loader.prefab(name, yamlPlace(definition.file, ref.node.Mark()));
    // The name stands on the chain just while the prefab's object is read. An exception in between
    // skips the pop, but it also ends the build and the Context with it.
    prefabChain.push_back(name);
    GameObject& made = readObject({file.object, file.file}, parent, nullptr);
    prefabChain.pop_back();
    // An empty chain means this was the outermost instance. Its root gets the place of the entry
    // that asked for it, and placeOf() finds that place from the objects inside by going up.
    if (prefabChain.empty()) remember(made, definition);
    // Queued after the prefab was read, so the overrides of instances nested in it are already in
    // the list. They are applied in that order, and where both set the same field the outer
    // instance has the last word.
    if (definition.node["set"]) overrides.push_back({&made, definition.at("set")});
    return made;
}

GameObject& SceneLoader::Context::readOwnObject(const Located& definition, Transform* parent) {
    const bool model = bool(definition.node["model"]);
    if (!definition.node["name"] && !model) definition.fail("an object needs a 'name:'");
    if (definition.node["node"] && !model)
        definition.at("node").fail("'node:' picks a node of a 'model:'");
    GameObject& made = make(definition, parent);
    // An instance at the top level comes through here as well, with the parent still null, so it
    // is entered as a root once, by its own object.
    if (!parent) roots.push_back(&made);
    readComponents(definition, made);
    return made;
}

void SceneLoader::Context::readComponents(const Located& definition, GameObject& object) {
    const Located components = definition.at("components");
    if (!components.node || components.node.IsNull()) return;
    if (!components.node.IsSequence()) components.fail("expected a list of components");
    for (size_t i = 0; i < components.node.size(); ++i) {
        const Located entry{components.node[i], definition.file};
        // The single key is the class name and its value the map of fields. Two keys in one entry
        // usually mean a missing dash or a wrong indent, and which one was the class could not be
        // told.
        if (!entry.node.IsMap() || entry.node.size() != 1) {
            entry.fail("a component is written '- ClassName: {field: value}'");
        }
        const auto item = *entry.node.begin();
        const std::string className = item.first.Scalar();
        auto component = engine.registry().create(className);
        if (!component) fail(definition.file, item.first.Mark(), "unknown class " + className);
        // The object takes ownership of the component here. Pending keeps a plain pointer, which
        // holds because no step of the build removes a component.
        Component& added = object.addComponent(std::move(component), className);
        pending.push_back({&added, {item.second, definition.file}, nullptr});
    }
}

void SceneLoader::Context::readChildren(const Located& definition, GameObject& object,
                                        GameObject* prefabRoot) {
    const Located children = definition.at("children");
    if (!children.node || children.node.IsNull()) return;
    if (!children.node.IsSequence()) children.fail("expected a list of objects");
    for (size_t i = 0; i < children.node.size(); ++i) {
        readObject({children.node[i], definition.file}, &object.transform(), prefabRoot);
    }
}

void SceneLoader::Context::readActive(const Located& definition, GameObject& object) {
    const Located active = definition.at("active");
    if (!active.node) return;
    bool on = true;
    ValueReader(*this, nullptr).read(active, on);
    if (!on) inactive.push_back(&object);
}

void SceneLoader::Context::fillFields() {
    // For each component, `enabled` and the declared fields are read before the check for leftover
    // keys, since both of them mark keys as used. An error in any component ends the whole build.
    for (auto& p : pending) {
        ValueReader reader(*this, p.prefabRoot);
        ComponentReader fields(reader, p.values, p.component->className());
        fields.readEnabled(*p.component);
        p.component->fields(fields);
        fields.checkAllUsed();
    }
}

void SceneLoader::Context::applyOverrides() {
    // Comes after fillFields(), which would otherwise write the prefab's values over the
    // overrides.
    for (const Override& o : overrides) {
        if (!o.values.node.IsMap()) o.values.fail("expected a map of \"Child:Class.field\": value");
        for (auto it = o.values.node.begin(); it != o.values.node.end(); ++it) {
            applyOverride(o, {it->first, o.values.file}, {it->second, o.values.file});
        }
    }
}

// One "Child:Class.field" or "Child:property" of an instance takes its value.
void SceneLoader::Context::applyOverride(const Override& o, const Located& key,
                                         const Located& value) {
    // "Lid:Hinge.speed" is the field speed of the Hinge on the child Lid, and "Lid:position" a
    // property of that child. Without a colon the path is empty and walk() gives the instance
    // itself, so "Hinge.speed" and "position" are about its root.
    const std::string text = key.node.Scalar();
    const size_t colon = text.find(':');
    const std::string childPath = colon == std::string::npos ? "" : text.substr(0, colon);
    const std::string member = colon == std::string::npos ? text : text.substr(colon + 1);
    GameObject* target = walk(o.instance, childPath, key, text);
    if (!target) key.fail("no object " + childPath + " in the prefab");
    const size_t dot = member.find('.');
    if (dot == std::string::npos) {
        if (!kOverridableProperties.contains(member)) key.fail("unknown property '" + member + "'");
        // A map with this one key lets applyObjectProperties() and readActive() read the value
        // just as they read an object's definition.
        const Located property{YamlNode::mapOf(member, value.node), o.values.file};
        applyObjectProperties(*target, property);
        if (member == "active") readActive(property, *target);
        return;
    }
    const std::string className = member.substr(0, dot);
    Component* component = nullptr;
    for (auto& c : target->components()) {
        // With several components of the class on the object, the last one takes the value.
        if (c->className() == className) component = c.get();
    }
    if (!component) key.fail("no " + className + " on " + target->transform().path());
    const Located values{YamlNode::mapOf(member.substr(dot + 1), value.node), o.values.file};
    // "@." and "@./Lid" in the value start from the instance being changed, although they are
    // written in the file that uses it.
    ValueReader reader(*this, o.instance);
    ComponentReader fields(reader, values, className);
    fields.readEnabled(*component);
    component->fields(fields);
    try {
        fields.checkAllUsed();
    } catch (const SceneFileError&) {
        // The key of the one-entry map was made here and not read from the file, so the error is
        // raised again at the key as the file has it.
        key.fail("unknown field '" + member.substr(dot + 1) + "' of " + className);
    }
}

// Inactive objects are switched off before anything wakes, so their components never
// see an onEnable.
void SceneLoader::Context::switchOffInactive() {
    for (GameObject* object : inactive) object->setActive(false);
}

// A ground too large for the walkable mesh's cells would leave the scene without one;
// it is refused while the scene it would replace still stands.
void SceneLoader::Context::refuseGroundTooLarge() {
    if (!engine.hasNavigation()) return;
    // The ground after the load is the new roots together with the persistent ones that survive
    // it. The roots about to be replaced are not counted, or a large old scene could have a new
    // one refused.
    std::vector<GameObject*> ground = roots;
    for (GameObject* r : engine.scene().roots()) {
        if (r->persistent() && !r->pendingDestroy()) ground.push_back(r);
    }
    const auto refused = engine.navigation().refuseGround(ground);
    if (!refused) return;
    throw SceneFileError(placeOf(*refused->culprit) + ": " + refused->culprit->transform().path() +
                         " makes the walkable mesh too large: " + refused->why);
}

// Runs the passes inside one scene batch and returns the roots with the objects still to be woken.
// With wakeNow unset the caller has to wake them, after doing what must come first. With
// replacesScene set, references do not see the objects that are about to go, and the ground is
// checked.
SceneLoader::Built SceneLoader::buildDocument(const YamlNode& root, const std::string& origin,
                                              const std::filesystem::path& dir, bool wakeNow,
                                              bool replacesScene) {
    Context context(*this, engine_, origin, replacesScene);
    Scene& scene = engine_.scene();
    scene.beginBatch(backendKey());
    try {
        // The order is fixed: fields need all the objects, overrides need the filled fields, and
        // the ground is checked when every position is final.
        context.readDocument({root, origin}, dir);
        context.fillFields();
        context.applyOverrides();
        context.switchOffInactive();
        if (replacesScene) context.refuseGroundTooLarge();
    } catch (...) {
        // The batch has to be closed on this path too. Its list of sleeping objects is dropped, as
        // nothing of a failed build may wake, and then the objects themselves go.
        scene.endBatch(backendKey());
        scene.discard(context.created, backendKey());
        throw;
    }
    Built built{context.roots, scene.endBatch(backendKey())};
    if (wakeNow) {
        scene.wake(built.sleeping, backendKey());
        built.sleeping.clear();
    }
    return built;
}

SceneLoader::Built SceneLoader::build(const std::filesystem::path& file) {
    // Nothing is woken here: the scene manager destroys the old scene first and then wakes the
    // list it is given.
    return buildDocument(parseFile(file), file.string(), file.parent_path(), false, true);
}

std::vector<GameObject*> SceneLoader::buildFromText(const std::string& text,
                                                    const std::string& origin) {
    // The text has no folder of its own, so its part files are looked for from the working
    // directory. The build adds to the scene as it stands, so references may reach objects already
    // there, and the new objects are awake on return.
    return buildDocument(parseText(text, origin), origin, std::filesystem::current_path(), true,
                         false)
        .roots;
}

GameObject& SceneLoader::instantiatePrefab(const std::string& name, Vec3 position, Quat rotation,
                                           Transform* parent) {
    // Read before the build starts, so an unknown name fails before anything is made. The build
    // then finds the prefab in the map without reading it again.
    const PrefabFile& file = prefab(name, "instantiate:1:1");
    // A document made on the spot, the same as "objects: [{prefab: name}]" in a file, sends the
    // prefab through the usual passes, so nested prefabs and the limits on depth and number work
    // as in a scene.
    const YamlNode doc = YamlNode::mapOf(
        "objects", YamlNode::sequenceOf(YamlNode::mapOf("prefab", YamlNode::scalar(name))));
    Built built = buildDocument(doc, file.file, prefabDir_, false, false);
    GameObject& root = *built.roots.at(0);
    // The parent comes first: setPosition() and setRotation() place the object in the world, and a
    // later change of parent could move it again.
    if (parent) root.transform().setParent(parent, false);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    // Woken last, so code that runs on waking finds the object under its parent and in its place.
    engine_.scene().wake(built.sleeping, backendKey());
    return root;
}

}  // namespace velmora
