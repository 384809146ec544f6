#pragma once
// The sound of a room as OpenAL Soft's reverb takes it, the rooms the house is made of,
// and how a listener between rooms hears a mixture of them.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

struct ReverbSettings {
    float density = 1;
    float diffusion = 1;
    float gain = 0;  // 0: no room at all, out of doors
    float gainHF = 0.9f;
    float decayTime = 1;
    float decayHFRatio = 0.8f;
    float reflectionsGain = 0.1f;
    float reflectionsDelay = 0.01f;
    float lateGain = 1;
    float lateDelay = 0.02f;
};

// "kitchen" (small and tiled), "wood" (the panelled rooms), "cellar" (stone), "attic"
// (under the roof boards); nullopt for any other name.
std::optional<ReverbSettings> reverbPreset(std::string_view name);

// Rooms by how much the listener is in each (0..1). Where the weights add up to less
// than 1, the rest is the open air.
ReverbSettings blendReverbs(const std::vector<std::pair<ReverbSettings, float>>& rooms);

}  // namespace velmora
