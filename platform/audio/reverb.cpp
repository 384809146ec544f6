#include "platform/audio/reverb.h"

#include <algorithm>
#include <array>

namespace velmora {

std::optional<ReverbSettings> reverbPreset(std::string_view name) {
    // Tiles throw back bright, early reflections and a short tail; wood soaks up the
    // highs; stone keeps a long dark tail; the attic's boards sit between.
    static constexpr std::array<std::pair<std::string_view, ReverbSettings>, 4> kRooms{{
        {"kitchen", {0.6f, 0.8f, 0.32f, 0.9f, 0.9f, 0.9f, 0.7f, 0.005f, 1.0f, 0.01f}},
        {"wood", {0.8f, 1.0f, 0.28f, 0.55f, 0.6f, 0.55f, 0.3f, 0.008f, 0.8f, 0.012f}},
        {"cellar", {1.0f, 0.6f, 0.45f, 0.7f, 3.2f, 0.7f, 0.5f, 0.02f, 1.5f, 0.03f}},
        {"attic", {0.9f, 0.9f, 0.35f, 0.5f, 1.3f, 0.5f, 0.25f, 0.012f, 1.0f, 0.02f}},
    }};
    for (const auto& [roomName, settings] : kRooms) {
        if (roomName == name) return settings;
    }
    return std::nullopt;
}

ReverbSettings blendReverbs(const std::vector<std::pair<ReverbSettings, float>>& rooms) {
    float total = 0;
    for (const auto& room : rooms) total += std::max(0.0f, room.second);
    if (total <= 0) return {};
    ReverbSettings mixed{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& [room, weight] : rooms) {
        const float w = std::max(0.0f, weight) / total;
        mixed.density += room.density * w;
        mixed.diffusion += room.diffusion * w;
        mixed.gain += room.gain * w;
        mixed.gainHF += room.gainHF * w;
        mixed.decayTime += room.decayTime * w;
        mixed.decayHFRatio += room.decayHFRatio * w;
        mixed.reflectionsGain += room.reflectionsGain * w;
        mixed.reflectionsDelay += room.reflectionsDelay * w;
        mixed.lateGain += room.lateGain * w;
        mixed.lateDelay += room.lateDelay * w;
    }
    // Half in a doorway to the open air is half the room.
    mixed.gain *= std::min(1.0f, total);
    return mixed;
}

}  // namespace velmora
