#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "engine/engine.h"
#include "platform/core/random_range.h"

namespace velmora {
namespace {

// The first numbers some seeds give, as every build must give them: a seed names one
// game, natively and in the browser alike.
TEST(RandomRange, SeedsGiveTheSameNumbersInEveryBuild) {
    struct Case {
        std::uint64_t seed;
        int a, b;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {13, 0, 6, {3, 2, 0, 2, 1, 3, 5, 0}},
        {1, -5, 5, {-4, -4, -1, -5, -2, 4, -1, -5}},
        {42, 0, 2, {1, 1, 1, 0, 1, 0, 1, 0}},
        {7,
         INT_MIN,
         INT_MAX,
         {1092576561, 1929733971, -1643193151, 1683254275, -1540726905, -1910860335, 1428175325,
          1721038390}},
        {99,
         0,
         1000000007,
         {434544517, 981121493, 670098052, 139264136, 643157976, 477914550, 767884372, 268227538}},
        {5, 3, 4, {3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        std::vector<int> drawn;
        for (size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(random.range(c.a, c.b));
        EXPECT_EQ(drawn, c.expected) << "seed " << c.seed << ", range " << c.a << ".." << c.b;
    }
}

TEST(RandomRange, AnEmptyOrReversedRangeGivesItsStart) {
    Random random(3);
    EXPECT_EQ(random.range(4, 4), 4);
    EXPECT_EQ(random.range(9, 2), 9);
}

// Words that land in the biased sliver of a range are drawn again, exactly where GCC's
// own distribution draws again, so the games of old seeds are kept.
TEST(RandomRange, RedrawsTheBiasedWordsAsTheStandardLibraryDid) {
    // For a span of 3 only the word 0 is biased; for 10, the words whose product's low
    // half falls under 6 (2^64 mod 10).
    const std::vector<std::uint64_t> words = {0, 0, 5, 1844674407370955162ull, 7, UINT64_MAX, 12,
                                              0, 1, 3};
    struct ScriptedBits {
        using result_type = std::uint64_t;
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return UINT64_MAX; }
        const std::vector<std::uint64_t>* words;
        size_t next = 0;
        result_type operator()() { return (*words)[next++ % words->size()]; }
    };
    for (const auto& [a, b] : {std::pair{0, 3}, std::pair{-2, 8}, std::pair{INT_MIN, INT_MAX}}) {
        ScriptedBits ours{&words}, theirs{&words};
        for (int i = 0; i < 6; ++i) {
            const int expected = std::uniform_int_distribution<int>(a, b - 1)(theirs);
            EXPECT_EQ(mapIntoRange(ours, a, b), expected) << a << ".." << b << " draw " << i;
            EXPECT_EQ(ours.next, theirs.next) << a << ".." << b << " draw " << i;
        }
    }
}

TEST(RandomRange, MultipliesIntoAllOf128Bits) {
    constexpr Product128 top = multiplyWide(UINT64_MAX, UINT64_MAX);
    static_assert(top.high == UINT64_MAX - 1 && top.low == 1);
    constexpr Product128 carry = multiplyWide(0x1'0000'0001ull, 0xffff'ffffull);
    static_assert(carry.high == 0 && carry.low == 0xffff'ffff'ffff'ffffull);
    constexpr Product128 mixed = multiplyWide(0x1234'5678'9abc'def0ull, 0x0fed'cba9'8765'4321ull);
    static_assert(mixed.high == 0x0121'fa00'ad77'd742ull && mixed.low == 0x2236'd88f'e561'8cf0ull);
}

}  // namespace
}  // namespace velmora
