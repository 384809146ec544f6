/*
 * Checks how YAML scenes and prefabs become live objects, and how a file that cannot be used is
 * refused with its place. A test component, Everything, is registered first, since the YAML names
 * it by class; its fields then show whether values and references arrived. SceneFiles tests hand
 * YAML text to TestEngine, while PrefabFiles tests write real files into a temporary folder and
 * run a SceneLoader over the same engine. There the loader builds sleeping objects, a separate
 * call wakes them, and a refused build must leave the scene as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/print_query.h"
#include "platform/core/backend_access.h"
#include "platform/scenefile/scene_loader.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

enum class Mood { Calm, Angry };

// A component with one field of every kind the files can hold.
class Everything : public Component {
  public:
    bool flag = false;
    int count = 0;
    float speed = 1.5f;
    std::string label;
    Vec3 offset{0, 0, 0};
    Color tint;
    Mood mood = Mood::Calm;
    // Each Ref is written as an object path; a Ref to a component type finds that component on the
    // named object, so other and spot can both say @House/Hall.
    Ref<GameObject> other;
    Ref<Transform> spot;
    Ref<Everything> twin;
    std::vector<Ref<GameObject>> list;
    std::vector<float> numbers;
    MethodBinding onPoke;
    int poked = 0;

    // The strings are the keys in YAML and the names in inspect queries and prefab overrides, so
    // renaming one breaks the files that use it. A key not listed is refused as an unknown field.
    void fields(Fields& f) override {
        f("flag", flag);
        f("count", count);
        f("speed", speed);
        f("label", label);
        f("offset", offset);
        f("tint", tint);
        f("mood", mood);
        f("other", other);
        f("spot", spot);
        f("twin", twin);
        f("list", list);
        f("numbers", numbers);
        f("onPoke", onPoke);
    }
    void methods(Methods& m) override {
        // Captures this, so a call through a binding counts on the component it was bound to, not
        // on the one holding the binding.
        m("Poke", [this] { ++poked; });
    }
};

class SceneFiles : public ::testing::Test {
  protected:
    SceneFiles() { engine.registry().add<Everything>("Everything"); }

    std::string refusal(const std::string& yaml) { return engine.refusal(yaml); }
    TestEngine engine;
};

TEST_F(SceneFiles, EveryKindOfFieldIsReadAndReferencesFindTheirComponent) {
    // House refers to Twin, which comes later in the file, so references cannot be resolved object
    // by object in file order.
    engine.load(R"(
objects:
  - name: House
    tag: doorClosed
    layer: 9
    position: [1, 2, 3]
    rotation: [0, 90, 0]
    components:
      - Everything:
          flag: true
          count: 7
          speed: 2.25
          label: hello
          offset: [1, 0, -1]
          tint: [1, 0, 0]
          mood: 1
          other: "@House/Hall"
          spot: "@House/Hall"
          twin: "@Twin"
          list: ["@Twin", null, "@House"]
          numbers: [1, 2.5]
          onPoke: "@Twin:Everything.Poke"
    children:
      - name: Hall
        active: false
  - name: Twin
    components: [Everything: {enabled: false}]
)");
    auto& e = engine.get<Everything>("@House");
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.count, 7);
    EXPECT_FLOAT_EQ(e.speed, 2.25f);
    EXPECT_EQ(e.label, "hello");
    EXPECT_EQ(e.offset, Vec3(1, 0, -1));
    // Three numbers make an opaque colour: alpha is filled in as 1.
    EXPECT_EQ(e.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(e.mood, Mood::Angry);
    EXPECT_EQ(e.other->name(), "Hall");
    // Hall is inactive and Twin's component is disabled, yet references reach both.
    EXPECT_EQ(&e.spot->gameObject(), e.other.get());
    EXPECT_EQ(e.twin.get(), &engine.get<Everything>("@Twin"));
    ASSERT_EQ(e.list.size(), 3u);
    // A null in a list keeps its slot as an empty reference, so the size stays 3.
    EXPECT_FALSE(e.list[1]);
    EXPECT_EQ(e.numbers, (std::vector<float>{1, 2.5f}));
    EXPECT_FALSE(e.twin->enabled());
    EXPECT_TRUE(e.onPoke.invoke());
    EXPECT_EQ(e.twin->poked, 1);

    GameObject& house = engine.object("@House");
    EXPECT_EQ(house.tag(), "doorClosed");
    EXPECT_EQ(house.layer(), 9);
    EXPECT_NEAR(house.transform().forward().x, 1, 1e-5f);
    EXPECT_FALSE(engine.object("@House/Hall").activeSelf());
}

TEST_F(SceneFiles, ABadFileIsRefusedWholeWithFileLineAndColumn) {
    struct Case {
        const char* what;
        std::string yaml;
        const char* message;
    };
    // Lines and columns count from 1. An unknown key is blamed at the key, a bad value at the
    // value: in the case with no object @B, other starts at column 22 and its value at 29. The
    // multiplying aliases grow tenfold a line, from 10 items in a to 100000 in e, so f stands for
    // 300000. Where an entry ends at a position, the wording after it is left open.
    const Case cases[] = {
        {"unknown class", "objects:\n  - name: A\n    components:\n      - Nothing: {}\n",
         "test.yaml:4:9: unknown class Nothing"},
        {"unknown field", "objects:\n  - name: A\n    components:\n      - Everything: {sped: 1}\n",
         "test.yaml:4:22: unknown field 'sped' of Everything"},
        {"wrong type",
         "objects:\n  - name: A\n    components:\n      - Everything:\n          count: many\n",
         "test.yaml:5:18: expected a whole number"},
        {"reference to no object",
         "objects:\n  - name: A\n    components:\n      - Everything: {other: \"@B\"}\n",
         "test.yaml:4:29: reference to no object: @B"},
        {"reference without the component",
         "objects:\n  - name: A\n    components:\n      - Everything: {twin: \"@B\"}\n  - name: "
         "B\n",
         "test.yaml:4:28: @B has no Everything"},
        {"ambiguous path",
         "objects:\n  - name: A\n    components:\n      - Everything: {other: \"@B\"}\n  - name: "
         "B\n  - name: B\n",
         "test.yaml:4:29: ambiguous reference @B"},
        {"unknown object key", "objects:\n  - name: A\n    colour: red\n",
         "test.yaml:3:5: unknown key 'colour'"},
        {"syntax", "objects:\n  - name: [A\n", "test.yaml:"},
        {"bad vector", "objects:\n  - name: A\n    position: [1, 2]\n",
         "test.yaml:3:15: expected [x, y, z]"},
        {"missing prefab", "objects:\n  - prefab: nosuchthing\n",
         "test.yaml:2:13: no prefab 'nosuchthing'"},
        {"malformed active", "objects:\n  - name: A\n    active: maybe\n",
         "test.yaml:3:13: expected true or false"},
        {"not a number in a position", "objects:\n  - name: A\n    position: [.nan, 0, 0]\n",
         "test.yaml:3:16: expected [x, y, z] between -1e6 and 1e6, found '.nan'"},
        {"an infinite scale", "objects:\n  - name: A\n    scale: [1, -.inf, 1]\n",
         "test.yaml:3:16: expected [x, y, z] between"},
        {"a size no library survives",
         "objects:\n  - name: A\n    components: [Everything: {speed: 1e38}]\n",
         "test.yaml:3:38: expected a number between -1e6 and 1e6, found '1e38'"},
        {"an alias inside its own anchor", "objects:\n  - &a {name: A, children: [*a]}\n",
         "test.yaml:2:29: an alias inside its own anchor"},
        {"aliases that multiply",
         "a: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
         "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: &d [*c, *c, *c, *c, *c, *c, *c, *c, "
         "*c, *c]\ne: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]\nf: [*e, *e, *e]\n",
         "test.yaml:6:"},
        {"nesting without end", "objects: " + std::string(200, '[') + std::string(200, ']') + "\n",
         "test.yaml:1:"},
    };
    for (const Case& c : cases) {
        const std::string message = refusal(c.yaml);
        // rfind with position 0 matches only at the very start, so an entry may be a prefix of the
        // message, but the file and line must come first.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
    }
}

TEST_F(SceneFiles, DuplicateSiblingNamesAreFineUntilAPathUsesThem) {
    // The ambiguous path case above is refused because a reference has to pick one of two; here
    // nothing has to be picked.
    engine.load("objects:\n  - name: Potion\n  - name: Potion\n");
    EXPECT_EQ(engine.scene().objects().size(), 2u);
}

// Marks its object to outlive scene loads, as the game's holders do.
class Keeper : public Component {
  public:
    void awake() override { gameObject().dontDestroyOnLoad(); }
};

TEST_F(SceneFiles, ASurvivorIsTheOnlyOneOfItsNameAndReferencesToThatNameFindIt) {
    engine.registry().add<Keeper>("Keeper");
    GameObject& survivor = *engine.load("objects: [{name: Holder, components: [Keeper: {}]}]")[0];
    engine.load(R"(objects:
  - name: Holder
    components: [Keeper: {}]
  - name: User
    components: [Everything: {other: "@Holder"}]
)");
    // The second file brings its own Holder, yet the reference is neither ambiguous nor bound to
    // that newcomer.
    EXPECT_EQ(engine.get<Everything>("@User").other.get(), &survivor);
    engine.step();
    int holders = 0;
    for (GameObject* root : engine.scene().roots()) holders += root->name() == "Holder";
    EXPECT_EQ(holders, 1);
    EXPECT_FALSE(survivor.destroyed());
}

TEST_F(SceneFiles, InspectPrintsValuesAsTheFilesWriteThem) {
    engine.load(R"(
objects:
  - name: A
    tag: key
    position: [0, 1.5, 0]
    rotation: [0, 90, 0]
    components:
      - Everything: {speed: 2.5, other: "@B", numbers: [1, 2], flag: true}
  - name: B
)");
    std::string error;
    // Puts a failed query's error in angle brackets, so one comparison covers values and errors.
    // value_or builds its argument even on success, but after inspect has returned, so error is
    // already filled in when it is read.
    const auto value = [&](const std::string& query) {
        return inspect(engine.engine(), query, error).value_or("<" + error + ">");
    };
    EXPECT_EQ(value("@A:Everything.speed"), "2.5");
    EXPECT_EQ(value("@A:Everything.flag"), "true");
    EXPECT_EQ(value("@A:Everything.other"), "@B");
    // spot is not set in the file, and an empty reference prints as the null a file would hold.
    EXPECT_EQ(value("@A:Everything.spot"), "null");
    EXPECT_EQ(value("@A:Everything.numbers"), "[1, 2]");
    EXPECT_EQ(value("@A:tag"), "key");
    EXPECT_EQ(value("@A:active"), "true");
    EXPECT_EQ(value("@A:position"), "[0, 1.5, 0]");
    EXPECT_EQ(value("@A:rotation"), "[0, 90, 0]");
    EXPECT_EQ(value("@A:Everything.nope"), "<Everything has no field nope>");
    EXPECT_EQ(value("@C:tag"), "<no object @C>");
}

TEST_F(SceneFiles, CopiesPointIntoTheirOwnSubtreeAndKeepOutsideReferences) {
    engine.load(R"(
objects:
  - name: Door
    components:
      - Everything: {other: "@Door/Hinge", twin: "@Door/Hinge", list: ["@Outside"]}
    children:
      - name: Hinge
        components: [Everything: {count: 3}]
  - name: Outside
)");
    GameObject& original = engine.object("@Door");
    GameObject& copy = engine.scene().instantiate(original, {5, 0, 0}, Quat{1, 0, 0, 0});
    auto& e = copy.get<Everything>();
    // Door's references lead to its own Hinge; in the copy they must lead to the copy's Hinge, or
    // using one door would act on the other.
    EXPECT_EQ(e.other.get(), &copy.transform().child(0).gameObject());
    EXPECT_EQ(e.twin->count, 3);
    EXPECT_NE(e.twin.get(), &engine.get<Everything>("@Door/Hinge"));
    // Outside is not part of the copied subtree, so the copy has nothing of its own to point to
    // instead.
    EXPECT_EQ(e.list.at(0)->name(), "Outside");
    EXPECT_FLOAT_EQ(copy.transform().position().x, 5);
}

// Works on real files, because prefabs are looked up by name in a folder and parts beside the
// scene that lists them. googletest builds a new fixture for each test, so changes to the files
// last for one test only.
class PrefabFiles : public SceneFiles {
  protected:
    PrefabFiles() {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("velmora-prefabs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "prefabs");
        // The unnamed stream closes at the end of the statement, so the file is complete before it
        // is read. @./Leaf starts at the prefab's own root, which lets each instance find its own
        // Leaf whatever the instance is called.
        std::ofstream(dir / "prefabs" / "door.yaml") << R"(
object:
  name: Door
  tag: doorClosed
  components:
    - Everything: {other: "@./Leaf", count: 5}
  children:
    - name: Leaf
      components: [Everything: {}]
)";
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "house.yaml") << R"(
parts: [doors.yaml]
objects:
  - name: Hall
    components: [Everything: {other: "@Front/Leaf"}]
)";
        // Keys under set start from the instance's root: Everything.count is a field there,
        // Leaf:Everything.label a field on the child, and Leaf:active a property of the child.
        std::ofstream(dir / "scenes" / "doors.yaml") << R"(
objects:
  - prefab: door
    name: Front
    position: [0, 0, 4]
    set:
      "Everything.count": 9
      "Leaf:Everything.label": front
      "Leaf:active": false
)";
        loader = std::make_unique<SceneLoader>(engine.engine(), dir / "prefabs");
    }
    ~PrefabFiles() override { std::filesystem::remove_all(dir); }
    // The loader's message for scenes/case.yaml holding `scene`, or "accepted".
    std::string refusalOf(const std::string& scene) {
        std::ofstream(dir / "scenes" / "case.yaml") << scene;
        // Only SceneFileError is turned into text. Another exception, such as one from the
        // filesystem over a name of 5000 letters, escapes and fails the test.
        try {
            loader->build(dir / "scenes" / "case.yaml");
            return "accepted";
        } catch (const SceneFileError& e) {
            return e.what();
        }
    }
    std::filesystem::path dir;
    // Destroyed before the engine it was built on, since members of a derived class go before
    // those of its base.
    std::unique_ptr<SceneLoader> loader;
};

TEST_F(PrefabFiles, APrefabInstanceTakesItsOverridesAndPartFilesJoinTheScene) {
    SceneLoader::Built built = loader->build(dir / "scenes" / "house.yaml");
    engine.scene().wake(built.sleeping, backendKey());
    auto& front = engine.get<Everything>("@Front");
    // The override 9 wins over the prefab's 5, while the tag, not overridden, stays as the prefab
    // has it.
    EXPECT_EQ(front.count, 9);
    EXPECT_EQ(front.other.get(), &engine.object("@Front/Leaf"));
    EXPECT_EQ(engine.get<Everything>("@Front/Leaf").label, "front");
    EXPECT_FALSE(engine.object("@Front/Leaf").activeSelf());
    EXPECT_EQ(engine.object("@Front").tag(), "doorClosed");
    EXPECT_FLOAT_EQ(engine.object("@Front").transform().position().z, 4);
    EXPECT_EQ(engine.get<Everything>("@Hall").other.get(), &engine.object("@Front/Leaf"));

    GameObject& made = loader->instantiatePrefab("door", {1, 0, 0}, Quat{1, 0, 0, 0}, nullptr);
    EXPECT_EQ(made.get<Everything>().count, 5);
    EXPECT_EQ(made.get<Everything>().other.get(), &made.transform().child(0).gameObject());
}

TEST_F(PrefabFiles, AnOverrideOfAnUnknownFieldNamesTheLineOfTheOverride) {
    // Replaces the part written by the fixture. The bad key is on its fifth line after six spaces,
    // hence 5:7, and the part is blamed, not house.yaml or the prefab.
    std::ofstream(dir / "scenes" / "doors.yaml")
        << "objects:\n  - prefab: door\n    name: Front\n    set:\n      \"Everything.cuont\": 1\n";
    try {
        loader->build(dir / "scenes" / "house.yaml");
        FAIL() << "accepted a bad override";
    } catch (const SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("doors.yaml:5:7: unknown field 'cuont' of Everything"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(engine.scene().objects().empty());
}

// Files that would have the loader go round for ever or read what is no file: each is
// refused, at the entry that names it.
TEST_F(PrefabFiles, LoopsOfPrefabsAndPartsThatAreNoFilesAreRefusedWhereTheyAreNamed) {
    std::ofstream(dir / "prefabs" / "self.yaml")
        << "object:\n  name: S\n  children:\n    - prefab: self\n";
    std::ofstream(dir / "prefabs" / "a.yaml") << "object:\n  name: A\n  children: [{prefab: b}]\n";
    std::ofstream(dir / "prefabs" / "b.yaml") << "object:\n  name: B\n  children: [{prefab: a}]\n";
    // A path that exists but is a folder, so a test for existence alone would let it through.
    std::filesystem::create_directories(dir / "scenes" / "folder");
    struct Case {
        const char* what;
        std::string scene;
        std::string message;
    };
    const Case cases[] = {
        {"a prefab holding itself", "objects: [{prefab: self}]",
         "self.yaml:4:15: prefab 'self' includes itself: self -> self"},
        {"two prefabs holding each other", "objects: [{prefab: a}]",
         "b.yaml:3:23: prefab 'a' includes itself: a -> b -> a"},
        {"an instance switched neither on nor off",
         "objects: [{prefab: door, set: {'Leaf:active': maybe}}]",
         "case.yaml:1:47: expected true or false"},
        {"an empty part", "parts: ['']", "case.yaml:1:9: expected a file name"},
        {"a null part", "parts: [~]", "case.yaml:1:9: expected a file name"},
        {"a map for a part", "parts: [{a: b}]", "case.yaml:1:9: expected a file name"},
        {"a folder for a part", "parts: [folder]", "case.yaml:1:9: "},
        {"a part too long to name", "parts: [" + std::string(5000, 'x') + "]",
         "case.yaml:1:9: no part file"},
    };
    for (const Case& c : cases) {
        const std::string message = refusalOf(c.scene + "\n");
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        EXPECT_TRUE(engine.scene().objects().empty()) << c.what;
    }
}

// A ground wider than the walkable mesh's cells would leave the scene without one: the
// load is refused at the object that reaches so far, and the scene before it stays.
TEST_F(PrefabFiles, AGroundTooLargeForTheWalkableMeshIsRefusedAtTheObjectThatMakesIt) {
    std::ofstream(dir / "prefabs" / "crate.yaml")
        << "object:\n  name: Crate\n  components: [BoxCollider: {}]\n";
    engine.load("objects: [{name: Kept}]");
    // This floor is small enough by itself, as the end of the test shows; each case adds objects
    // that stretch the ground.
    const std::string hall =
        "objects:\n  - {name: Hall, components: [BoxCollider: {size: [20, 1, 20]}]}\n";
    struct Case {
        const char* what;
        std::string scene;
        std::string message;
    };
    // The ground is the span of the colliders together: Lawn gives 400000 along x, Hall 20 along
    // z. Lost, at 900000, is within the 1e6 limit on positions and is caught by its distance from
    // Hall. Bed counts with its parent's scale, 10 x 1000 = 10000 a side.
    const Case cases[] = {
        {"a floor too wide",
         hall + "  - {name: Lawn, scale: [400000, 1, 1], components: [BoxCollider: {}]}\n",
         "case.yaml:3:5: @Lawn makes the walkable mesh too large: the ground spans 400000 x 20"},
        {"a prefab's crate far off",
         hall + "  - {prefab: crate, name: Lost, position: [900000, 0, 0]}\n",
         "case.yaml:3:5: @Lost makes the walkable mesh too large"},
        {"a child of a scaled parent",
         hall + "  - name: Yard\n    scale: [1000, 1, 1000]\n    children: [{name: Bed, "
                "components: [BoxCollider: {size: [10, 1, 10]}]}]\n",
         "case.yaml:5:16: @Yard/Bed makes the walkable mesh too large"},
    };
    for (const Case& c : cases) {
        const std::string message = refusalOf(c.scene);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        ASSERT_EQ(engine.scene().objects().size(), 1u) << c.what;
        EXPECT_EQ(engine.scene().objects()[0]->name(), "Kept");
    }
    std::ofstream(dir / "scenes" / "case.yaml") << hall;
    // The one root is Hall; Kept, already in the scene, is not counted among what was built.
    EXPECT_EQ(loader->build(dir / "scenes" / "case.yaml").roots.size(), 1u);
}

}  // namespace
}  // namespace velmora
