/*
 * Turns the sounds reported as heard into at most two lines of text. start() builds a table of
 * words by clip; each frame update() passes the heard sounds to hear(), which drops unknown,
 * distant and recently captioned ones and hands the rest to show(). Lines past their time then go,
 * and the others are joined, oldest first. Times are unscaled, so captions expire even while the
 * game is frozen.
 */
#include "game/audio/Captions.h"

#include <cmath>

#include "engine/render.h"

namespace velmora::game {

namespace {
constexpr size_t kMostLines = 2;
}

void Captions::fields(Fields& f) {
    f("text", text);
    f("captions", captions);
    f("hold", hold);
    f("repeatEvery", repeatEvery);
    f("range", range);
}

void Captions::start() {
    for (const std::string& entry : captions) {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            log().warning(gameObject().name(), ": caption \"", entry,
                          "\" has no '=' between clip and words");
            continue;
        }
        // The split is at the first '=', so the words may hold another; for a repeated clip the
        // last entry wins.
        wordsByClip_[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
}

void Captions::update() {
    const float now = time().unscaledTime();
    if (audio().captions()) {
        for (const HeardSound& sound : audio().heard()) hear(sound, now);
    } else {
        shown_.clear();
    }
    std::erase_if(shown_, [now](const Shown& s) { return s.until <= now; });
    std::string lines;
    for (const Shown& s : shown_) lines += (lines.empty() ? "" : "\n") + s.words;
    text->text = lines;
}

void Captions::hear(const HeardSound& sound, float now) {
    const auto words = wordsByClip_.find(sound.clip);
    if (words == wordsByClip_.end()) return;
    const Camera* listener = camera::findMain(scene());
    // Without a camera a spatial sound skips the range test and is captioned with no direction.
    if (sound.spatial && listener &&
        distance(listener->transform().position(), sound.position) > range) {
        return;
    }
    const auto last = lastCaptioned_.find(sound.clip);
    // A sound that has just begun is captioned at once. One that goes on, captioned at 10 s with
    // repeatEvery 5, is skipped at 14 and captioned again at 15.
    if (!sound.began && last != lastCaptioned_.end() && now - last->second < repeatEvery) return;
    lastCaptioned_[sound.clip] = now;
    show(sound.spatial && listener ? words->second + ", " + whereFrom(sound.position)
                                   : words->second,
         now);
}

std::string Captions::whereFrom(Vec3 position) const {
    const Transform& ears = camera::main(scene()).transform();
    return directionWords(ears.position(), ears.forward(), position);
}

void Captions::show(const std::string& line, float now) {
    // A line already up moves to the end with a fresh hold instead of showing twice.
    std::erase_if(shown_, [&](const Shown& s) { return s.words == line; });
    shown_.push_back({line, now + hold});
    if (shown_.size() > kMostLines) shown_.erase(shown_.begin());
}

std::string directionWords(Vec3 from, Vec3 forward, Vec3 position) {
    constexpr float kCloseBy = 1.2f;
    constexpr float kOtherFloor = 2.2f;
    const Vec3 offset = position - from;
    // The tiny z keeps the vector from being zero when the listener looks straight up or down,
    // which cannot be normalized.
    const Vec3 flatForward = glm::normalize(Vec3{forward.x, 0, forward.z} + Vec3{0, 0, 1e-6f});
    const Vec3 flatRight{flatForward.z, 0, -flatForward.x};
    const float ahead = glm::dot(offset, flatForward);
    const float right = glm::dot(offset, flatRight);
    std::string words;
    if (std::hypot(ahead, right) < kCloseBy) {
        words = "close by";
    } else {
        // Facing +z, right is +x: an offset of (2, 0, -1) gives ahead -1 and right 2, about 117
        // degrees, "to the right".
        const float degrees = glm::degrees(std::atan2(right, ahead));
        words = std::abs(degrees) <= 45    ? "ahead"
                : std::abs(degrees) >= 135 ? "behind"
                : degrees > 0              ? "to the right"
                                           : "to the left";
    }
    if (offset.y > kOtherFloor) words += ", above";
    if (offset.y < -kOtherFloor) words += ", below";
    return words;
}

}  // namespace velmora::game
