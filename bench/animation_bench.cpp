// Frame cost of animation players: 200 figures, each cross-fading between a walk and an
// idle clip that move five parts of it.

#include <benchmark/benchmark.h>

#include "engine/animation.h"
#include "engine/model.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// Two loads are timed. In the first, swingClip builds a pair of looping clips whose track paths
// match the small object tree that CrossFadingFigures gives each figure, and every frame moves all
// the players through the engine's animation system. In the second, MotherWalking loads one
// skinned model and advances its player directly, then optionally poses the skins found in the
// scene. Both set up objects and clips before the timed loop, so only the per-frame work is
// measured.
std::shared_ptr<AnimationClip> swingClip(const std::string& name, float degrees) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1;
    clip->wrapMode = WrapMode::Loop;
    // Paths start below the object that holds the player, so they must match the names and parents
    // created in CrossFadingFigures: "Body/Head" needs Head under Body, while "Leg" hangs from the
    // figure itself.
    for (const char* part : {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Leg"}) {
        // The last key repeats the first, so the loop wraps without a jump: with 25 degrees the
        // part swings 25, -25 at half a second, then 25 again.
        clip->tracks.push_back(
            {part,
             AnimationTrack::Property::LocalRotation,
             {{0, {degrees, 0, 0, 0}}, {0.5f, {-degrees, 0, 0, 0}}, {1, {degrees, 0, 0, 0}}}});
    }
    // A second track on Body, for another property, makes six tracks a clip over five parts.
    clip->tracks.push_back({"Body",
                            AnimationTrack::Property::LocalPosition,
                            {{0, {0, 1, 0, 0}}, {0.5f, {0, 0.95f, 0, 0}}, {1, {0, 1, 0, 0}}}});
    clip->events.push_back({0.5f, "step", 0});
    return clip;
}

void CrossFadingFigures(benchmark::State& state) {
    testing::TestEngine engine;
    const auto walk = swingClip("walk", 25);
    const auto idle = swingClip("idle", 3);
    std::vector<Animation*> players;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& figure = engine.scene().createObject("Figure");
        GameObject& body = engine.scene().createObject("Body", &figure.transform());
        for (const char* part : {"Head", "ArmL", "ArmR"})
            engine.scene().createObject(part, &body.transform());
        engine.scene().createObject("Leg", &figure.transform());
        Animation& player = figure.add<Animation>();
        player.addClip(walk);
        player.addClip(idle);
        player.play("walk");
        players.push_back(&player);
    }
    engine.engine().log().silence();
    int frame = 0;
    for (auto _ : state) {
        // Every figure is always somewhere in a 0.3 s fade.
        if (frame++ % 18 == 0) {
            // On frame 0 only walk has been started, so the fade goes to idle; later rounds turn
            // back to walk once idle is nearly at full weight. A round comes every 18 frames, and
            // 18 / 60 s is 0.3 s.
            for (Animation* p : players)
                p->crossFade(p->isPlaying("idle") && (*p)["idle"].weight > 0.9f ? "walk" : "idle");
        }
        engine.engine().animation().advance(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CrossFadingFigures)->Arg(200)->Unit(benchmark::kMicrosecond);

// The skinned mother walking: her joints alone (what a run without a window pays), and
// her joints with her mesh bent as the renderer bends it before drawing.
void MotherWalking(benchmark::State& state) {
    testing::TestEngine engine;
    engine.load("objects:\n  - {name: Mom, model: mother}\n");
    Animation& player = engine.object("@Mom").add<Animation>();
    player.addClip(engine.engine().assets().load<AnimationClip>("walk"));
    player.play("walk");
    std::vector<std::pair<const Skin*, const Mesh*>> skins;
    // Gathered once, so the search is not timed. The plain pointers hold because the loop neither
    // adds nor destroys objects.
    for (const Skin* skin : engine.scene().findObjectsOfType<Skin>())
        skins.emplace_back(skin, skin->gameObject().get<MeshFilter>().mesh.get());
    const bool bend = state.range(0) != 0;
    size_t vertices = 0;
    for (auto _ : state) {
        player.advance(1.0f / 60.0f);
        if (!bend) continue;
        for (const auto& [skin, mesh] : skins) {
            // Nothing reads the posed result, so without this the compiler could drop the work
            // being measured.
            benchmark::DoNotOptimize(skin->pose(*mesh));
            vertices += mesh->positions.size();
        }
    }
    // The average over all skins, which stays 0 when the argument is 0; the floor of 1 guards the
    // division.
    state.counters["vertices/frame"] =
        benchmark::Counter(double(vertices) / double(std::max<int64_t>(state.iterations(), 1)));
}
BENCHMARK(MotherWalking)->ArgName("bent")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
