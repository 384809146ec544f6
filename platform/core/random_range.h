#pragma once
// Integers in a range from a 64-bit generator, mapped by our own code rather than by
// std::uniform_int_distribution, whose numbers differ from one standard library to the
// next: a seed must play the same game in every build. The mapping is the one GCC's
// library uses for a 64-bit generator (multiply into 128 bits, keep the top half,
// redraw the few low halves that would favour some numbers), so the games that seeds
// gave before stay as they were.

#include <cstdint>

namespace velmora {

struct Product128 {
    std::uint64_t high;
    std::uint64_t low;
};

// a * b in full, from 32-bit halves so that no compiler needs a 128-bit type.
constexpr Product128 multiplyWide(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kHalf = 0xffffffffu;
    const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
    const std::uint64_t highLow = (a >> 32) * (b & kHalf);
    const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    // Cannot overflow: at most (2^32 - 1) * 2 + (2^32 - 1)^2 = 2^64 - 1.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalf) + lowHigh;
    return {highHigh + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kHalf)};
}

// a <= n < b from `next`, which gives uniform 64-bit words; a when the range is empty.
template <class NextWord>
int mapIntoRange(NextWord&& next, int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{b} - a);
    Product128 product = multiplyWide(next(), span);
    if (product.low < span) {
        const std::uint64_t threshold = (0 - span) % span;
        while (product.low < threshold) product = multiplyWide(next(), span);
    }
    return static_cast<int>(a + static_cast<std::int64_t>(product.high));
}

}  // namespace velmora
