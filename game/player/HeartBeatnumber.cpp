#include "game/player/HeartBeatnumber.h"

#include <charconv>

namespace velmora::game {

namespace {
// The shortest text that reads back as the same number: 75 shows as "75".
std::string shortestText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}
}  // namespace

void HeartBeatnumber::fields(Fields& f) {
    f("heartBeatText", heartBeatText);
    f("heartBeat", heartBeat);
}

void HeartBeatnumber::update() {
    heartBeatText->text = shortestText(heartBeat);
    if (heartBeat < kRestingRate) heartBeat = kRestingRate;
}

}  // namespace velmora::game
