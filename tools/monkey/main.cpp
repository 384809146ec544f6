// The monkey: seeded random play of the whole game, many games in a row in one engine,
// to find what no scripted test thought of. Each seed runs in a child process of its
// own, so a crash or a sanitizer's report is caught and named with the seed; a frame
// that takes too long counts as a hang. Per seed it reports the games played, the loads
// refused, the error lines, the objects whose place became nowhere and the most objects
// a scene held (more than kPiledUp is something piling up), with one line to
// play that seed again.
//
//   monkey [--seeds FIRST-LAST] [--minutes M] [--hang SECONDS]

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/game.h"
#include "platform/app/install.h"
#include "platform/scenefile/file_scene_manager.h"

namespace velmora {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// Several times the objects of the largest level: a scene past it is piling something up
// that nothing takes away, and slows down the longer it is played.
constexpr int kPiledUp = 20'000;
constexpr const char* kAdModes[] = {"fill", "nofill", "loadfail", "showfail"};

struct MonkeyOptions {
    unsigned first = 1;
    unsigned last = 10;
    double minutes = 10;
    double hangSeconds = 10;
};

struct Report {
    int games = 0;
    int refusedLoads = 0;
    int errorLines = 0;
    int nowhere = 0;  // objects whose position became infinite or not a number
    int mostObjects = 0;
    double gameMinutes = 0;
    std::string firstError;
    bool hung = false;
};

// A random player: a finger on whatever the screen shows, on its controls more often
// than not, now and then a walk, a look or the back key.
class Monkey {
  public:
    Monkey(Engine& engine, unsigned seed) : engine_(engine), random_(seed) {}

    void act() {
        Input& input = engine_.input();
        if (held_ >= 0 && --holdFrames_ <= 0) {
            input.keyUp(held_);
            held_ = -1;
        }
        if (!chance(0.06)) return;  // most frames go by untouched, as in play
        const double pick = uniform(0, 1);
        if (pick < 0.45) {
            tapControl();
        } else if (pick < 0.65) {
            tap(randomPoint());
        } else if (pick < 0.75) {
            tapObject();
        } else if (pick < 0.9) {
            walk();
        } else {
            input.keyDown(keycode::kEscape);
            input.keyUp(keycode::kEscape);
        }
    }

  private:
    bool chance(double p) { return uniform(0, 1) < p; }
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    Vec2 screen() const {
        return {float(engine_.app().screenWidth()), float(engine_.app().screenHeight())};
    }
    Vec2 randomPoint() { return {float(uniform(0, screen().x)), float(uniform(0, screen().y))}; }
    void tap(Vec2 at) {
        engine_.input().pointerDown(0, at);
        engine_.input().pointerUp(0, at);
    }
    // The middle of a button that is on screen and switched on.
    void tapControl() {
        std::vector<Vec2> centres;
        for (Button* button : engine_.scene().findObjectsOfType<Button>()) {
            if (!button->isActiveAndEnabled()) continue;
            if (const auto frame = rectFrameOf(button->gameObject())) {
                const ScreenRect area = frame->screenRect();
                centres.push_back((area.min + area.max) * 0.5f);
            }
        }
        if (centres.empty()) return tap(randomPoint());
        tap(centres[std::uniform_int_distribution<size_t>(0, centres.size() - 1)(random_)]);
    }
    // Where the camera sees a collider: signs, doors, drawers, items.
    void tapObject() {
        Camera* camera = camera::findMain(engine_.scene());
        if (!camera) return tap(randomPoint());
        std::vector<Vec2> seen;
        for (Collider* c : engine_.scene().findObjectsOfType<Collider>()) {
            if (!c->isActiveAndEnabled()) continue;
            const Vec3 s = camera->worldToScreenPoint(c->transform().position());
            if (s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < screen().x && s.y < screen().y)
                seen.push_back({s.x, s.y});
        }
        if (seen.empty()) return tap(randomPoint());
        tap(seen[std::uniform_int_distribution<size_t>(0, seen.size() - 1)(random_)]);
    }
    void walk() {
        const int keys[] = {'w', 'a', 's', 'd'};
        if (held_ >= 0) engine_.input().keyUp(held_);
        held_ = keys[std::uniform_int_distribution<int>(0, 3)(random_)];
        holdFrames_ = std::uniform_int_distribution<int>(10, 240)(random_);
        engine_.input().keyDown(held_);
    }

    Engine& engine_;
    std::mt19937 random_;
    int held_ = -1;
    int holdFrames_ = 0;
};

int nowhereObjects(const Scene& scene) {
    int count = 0;
    for (const auto& object : scene.objects()) {
        const Vec3 p = object->transform().position();
        count += !std::isfinite(p.x + p.y + p.z);
    }
    return count;
}

Report play(unsigned seed, const MonkeyOptions& settings) {
    RunOptions options;
    options.headless = true;
    options.seed = seed;
    options.ads = kAdModes[seed % 4];
    auto engine = makeEngine(options);
    engine->log().silence();
    game::registerComponents(engine->registry());
    auto& scenes = static_cast<FileSceneManager&>(engine->scenes());
    scenes.loadNow("Menu");

    Report report;
    Monkey monkey(*engine, seed);
    const long frames = long(settings.minutes * 60 / kDt);
    std::string scene = scenes.activeName();
    size_t logged = 0;
    for (long frame = 0; frame < frames; ++frame) {
        monkey.act();
        const auto started = std::chrono::steady_clock::now();
        engine->frame(kDt);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (took > settings.hangSeconds) {
            report.hung = true;
            report.firstError =
                "a frame took " + std::to_string(took) + " s at frame " + std::to_string(frame);
            break;
        }
        if (scenes.activeName() != scene) {
            scene = scenes.activeName();
            report.games += scene != "Menu" && scene != "MainMenu";
        }
        if (frame % 60 == 0) {
            report.nowhere = std::max(report.nowhere, nowhereObjects(engine->scene()));
            report.mostObjects =
                std::max(report.mostObjects, int(engine->scene().objects().size()));
        }
        const auto& lines = engine->log().lines();
        for (; logged < lines.size(); ++logged) {
            if (lines[logged].level != Log::Level::Error) continue;
            if (report.errorLines++ == 0) report.firstError = lines[logged].text;
        }
        if (lines.size() > 10000) {
            engine->log().clear();
            logged = 0;
        }
        report.gameMinutes = (frame + 1) * kDt / 60;
    }
    report.refusedLoads = scenes.failedLoads();
    return report;
}

// Runs one seed in a child; what it writes back is one line of figures.
int runSeed(unsigned seed, const MonkeyOptions& settings, double& minutes, int& games) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const Report r = play(seed, settings);
        const std::string line = std::to_string(r.games) + " " + std::to_string(r.refusedLoads) +
                                 " " + std::to_string(r.errorLines) + " " +
                                 std::to_string(r.nowhere) + " " + std::to_string(r.mostObjects) +
                                 " " + std::to_string(r.gameMinutes) + " " + (r.hung ? "1" : "0") +
                                 " " + r.firstError + "\n";
        if (write(pipeEnds[1], line.data(), line.size()) < 0) _exit(3);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string repro = "monkey --seeds " + std::to_string(seed) + "-" +
                              std::to_string(seed) + " --minutes " +
                              std::to_string(settings.minutes);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::cout << "seed " << seed << ": CRASH ("
                  << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                          : "exit " + std::to_string(WEXITSTATUS(status)))
                  << "); repro: " << repro << "\n";
        return 1;
    }
    Report r;
    int hung = 0;
    char first[400] = "";
    std::sscanf(text.c_str(), "%d %d %d %d %d %lf %d %399[^\n]", &r.games, &r.refusedLoads,
                &r.errorLines, &r.nowhere, &r.mostObjects, &r.gameMinutes, &hung, first);
    minutes += r.gameMinutes;
    games += r.games;
    const bool piledUp = r.mostObjects > kPiledUp;
    const bool found = hung || piledUp || r.refusedLoads || r.errorLines || r.nowhere;
    std::cout << "seed " << seed << ": " << r.games << " games, " << r.gameMinutes
              << " game-minutes, " << r.refusedLoads << " refused loads, " << r.errorLines
              << " error lines, " << r.nowhere << " objects nowhere, " << r.mostObjects
              << " objects at most" << (piledUp ? ", PILING UP" : "") << (hung ? ", HANG" : "");
    if (found) std::cout << "; first: " << first << "; repro: " << repro;
    std::cout << std::endl;
    return found ? 1 : 0;
}

bool parse(int argc, char** argv, MonkeyOptions& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--seeds") {
            if (std::sscanf(value.c_str(), "%u-%u", &s.first, &s.last) != 2) return false;
        } else if (option == "--minutes") {
            s.minutes = std::atof(value.c_str());
        } else if (option == "--hang") {
            s.hangSeconds = std::atof(value.c_str());
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && s.first <= s.last && s.minutes > 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    velmora::MonkeyOptions settings;
    if (!velmora::parse(argc, argv, settings)) {
        std::cerr << "usage: monkey [--seeds FIRST-LAST] [--minutes M] [--hang SECONDS]\n";
        return 2;
    }
    int findings = 0;
    int games = 0;
    double minutes = 0;
    for (unsigned seed = settings.first; seed <= settings.last; ++seed) {
        findings += velmora::runSeed(seed, settings, minutes, games);
    }
    std::cout << "monkey: " << settings.last - settings.first + 1 << " seeds, " << games
              << " games, " << minutes << " game-minutes, " << findings << " seeds with findings\n";
    return findings ? 1 : 0;
}
