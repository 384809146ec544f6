#pragma once
// Words at the bottom of the screen for the sounds that matter, with where they come
// from: "Her footsteps, behind". Shown only while the player has turned captions on.
// `captions` pairs a clip's name with its words: "monster_footsteps_walk=Her footsteps".

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ui.h"

namespace velmora::game {

class Captions : public Component {
  public:
    Ref<Text> text;
    std::vector<std::string> captions;
    float hold = 3;         // seconds a caption stays up
    float repeatEvery = 5;  // a sound that goes on is captioned again after this
    float range = 14;       // farther sounds in the world go uncaptioned

    void fields(Fields& f) override;
    void start() override;
    void update() override;

  private:
    struct Shown {
        std::string words;
        float until = 0;
    };
    void hear(const HeardSound& sound, float now);
    std::string whereFrom(Vec3 position) const;
    void show(const std::string& line, float now);

    std::map<std::string, std::string> wordsByClip_;
    std::map<std::string, float> lastCaptioned_;
    std::vector<Shown> shown_;
};

// Where `position` lies as the listener at `from` facing `forward` hears it: "ahead",
// "to the left", "behind", "to the right", with "above" or "below" when well off the
// listener's floor.
std::string directionWords(Vec3 from, Vec3 forward, Vec3 position);

}  // namespace velmora::game
