// Menu and advert costs: one advert event handed to many listening components, a frame
// of the real menu scene, and a frame in which four fingers touch its signs.

#include <benchmark/benchmark.h>

#include "engine/ads.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "platform/ads/local_ad_network.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

class Listening : public Component {
  public:
    int heard = 0;
};

// A network that posts on demand, so the delivery alone is measured.
class PostingNetwork : public LocalAdNetwork {
  public:
    using LocalAdNetwork::LocalAdNetwork;
    void postReady() { post(InterstitialEvent::Ready); }
};

void BM_AdvertEventToListeners(benchmark::State& state) {
    TestEngine engine;
    auto made = std::make_unique<PostingNetwork>(engine.engine(), NetworkBehaviour{});
    PostingNetwork& network = *made;
    engine.engine().install(std::move(made));
    for (int i = 0; i < state.range(0); ++i) {
        auto& l = engine.scene().createObject("L").add<Listening>();
        PlainInterstitialHandlers h;
        h.ready = [&l] { ++l.heard; };
        network.subscribe(l, std::move(h));
    }
    for (auto _ : state) {
        network.postReady();
        network.Ads::deliverEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvertEventToListeners)->Arg(1)->Arg(16)->Arg(256);

void BM_MenuSceneFrame(benchmark::State& state) {
    TestEngine engine;
    engine.engine().prefs().setInt("GDPRoption", 1);
    engine.loadScene("Menu");
    engine.step();
    for (auto _ : state) engine.step();
}
BENCHMARK(BM_MenuSceneFrame);

void BM_MenuFrameWithFourTouches(benchmark::State& state) {
    TestEngine engine;
    engine.engine().prefs().setInt("GDPRoption", 1);
    engine.loadScene("Menu");
    engine.step();
    // Touches that begin on the walls around the signs: every picker casts for each.
    const Vec2 points[] = {{900, 650}, {1000, 600}, {1100, 300}, {700, 100}};
    Input& input = engine.engine().input();
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) input.pointerDown(i, points[i]);
        engine.step();
        for (int i = 0; i < 4; ++i) input.pointerUp(i, points[i]);
        engine.step();
    }
}
BENCHMARK(BM_MenuFrameWithFourTouches);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
