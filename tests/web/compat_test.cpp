// The web build's stand-ins for what emscripten's old standard library lacks, held
// against the real thing where the native one has it. This file includes the stand-ins
// in place of the standard headers, so nothing here may pull in the real <coroutine>
// or <source_location>.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/web/compat/std/coroutine"
#include "platform/web/compat/std/source_location"
#include "platform/web/compat/velmora/float_chars.h"
#include "platform/web/compat/velmora/range_algorithms.h"

namespace {

// A generator of the values it yields, on the stand-in coroutine library.
struct Counter {
    struct promise_type {
        int current = 0;
        Counter get_return_object() {
            return Counter{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // The body does not start until the first resume, so a reader must resume before it looks
        // at `current`.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so that done() can be asked and the
        // destructor can destroy it. Without this the frame would free itself and the handle would
        // dangle.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int value) noexcept {
            current = value;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }
    };
    std::coroutine_handle<promise_type> handle;
    // Ends the frame whether the body has finished or is only suspended; in the second case the
    // locals still alive in it are destroyed too.
    ~Counter() {
        if (handle) handle.destroy();
    }
};

// `destroyed` is kept as a reference across suspensions, so the caller's counter must outlive the
// coroutine.
Counter countTo(int last, int& destroyed) {
    struct Mark {
        int& count;
        ~Mark() { ++count; }
    } mark{destroyed};
    for (int i = 1; i <= last; ++i) co_yield i;
}

TEST(WebCompat, CoroutinesSuspendResumeAndFinish) {
    int destroyed = 0;
    {
        Counter counter = countTo(3, destroyed);
        std::vector<int> seen;
        while (true) {
            // With a last value of 3 the fourth resume leaves the loop and finishes the body.
            // Asking done() before reading keeps the old 3 from being collected twice.
            counter.handle.resume();
            if (counter.handle.done()) break;
            seen.push_back(counter.handle.promise().current);
        }
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
        const auto again =
            std::coroutine_handle<Counter::promise_type>::from_address(counter.handle.address());
        EXPECT_EQ(&again.promise(), &counter.handle.promise());
        EXPECT_EQ(destroyed, 1) << "the frame's locals end when the body does";
    }
    {
        Counter unfinished = countTo(5, destroyed);
        // This resume is what brings `mark` to life; destroyed before it, the coroutine would have
        // no local to end and the count would stay at 1.
        unfinished.handle.resume();
    }
    EXPECT_EQ(destroyed, 2) << "destroying a suspended coroutine ends its locals";
}

// A default argument is evaluated where the function is called, so current() reports the caller's
// line and function rather than this one.
std::source_location whereCalled(std::source_location where = std::source_location::current()) {
    return where;
}

TEST(WebCompat, SourceLocationNamesTheCaller) {
    // The call must stay on the very next line, or the expected number is off.
    const int line = __LINE__ + 1;
    const std::source_location where = whereCalled();
    EXPECT_EQ(where.line(), static_cast<unsigned>(line));
    EXPECT_TRUE(std::string(where.file_name()).ends_with("compat_test.cpp"));
    // GoogleTest puts the body of a TEST in a method called TestBody.
    EXPECT_NE(std::string(where.function_name()).find("TestBody"), std::string::npos);
}

// Without a format, std::to_chars writes the shortest text that reads back as the same value. It
// adds no terminator, so the string is cut at the returned pointer.
template <class Float>
std::string standardText(Float value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <class Float>
std::string compatText(Float value) {
    char text[64];
    const auto [end, error] = velmora::compat::toChars(text, text + sizeof text, value);
    EXPECT_EQ(error, std::errc());
    return std::string(text, end);
}

template <class Float>
std::vector<Float> awkwardNumbers() {
    // The float literals matter for double as well: 0.1f widens to 0.10000000149011612, which
    // needs far more digits than 0.1. Negative zero checks that the sign is kept.
    std::vector<Float> values = {0.0f, -0.0f, 1,       75,     100,       1e6f,  1234567, 0.5f,
                                 0.1f, 1e-5f, 3.4e38f, 1e-30f, 123456.7f, -2.5f, 1e21f,   0.001f};
    values.insert(
        values.end(),
        {std::numeric_limits<Float>::max(), std::numeric_limits<Float>::min(),
         std::numeric_limits<Float>::denorm_min(), std::numeric_limits<Float>::infinity()});
    // The fixed seed repeats the same numbers on each run. Exponents down to -40 go below the
    // smallest normal float, about 1.18e-38, so denormals are drawn too.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> exponent(-40, 38), mantissa(1, 10);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(static_cast<Float>(mantissa(random) * std::pow(10.0, exponent(random))));
    }
    return values;
}

TEST(WebCompat, ShortestTextOfFloatsIsTheStandardOne) {
    for (float value : awkwardNumbers<float>()) {
        ASSERT_EQ(compatText(value), standardText(value)) << value;
    }
    for (double value : awkwardNumbers<double>()) {
        ASSERT_EQ(compatText(value), standardText(value)) << value;
    }
}

TEST(WebCompat, AShortBufferIsRefusedWhole) {
    char text[3];
    // "1234.5" needs six characters and the buffer has three. As with std::to_chars, the error
    // comes with a pointer to the buffer's end.
    const auto [end, error] = velmora::compat::toChars(text, text + sizeof text, 1234.5f);
    EXPECT_EQ(error, std::errc::value_too_large);
    EXPECT_EQ(end, text + sizeof text);
}

TEST(WebCompat, ReadingNumbersAgreesWithTheStandard) {
    // The texts stop the reader in different ways: "12abc" is read up to the letters, "0x10" gives
    // 0 and stops at the x, "+1" and " 1" are refused at the first character, and "1e999" is out
    // of range.
    const char* const texts[] = {"1.5",  "-0.25", "75", "1e-5", "3.4e38", "12abc", "+1",  " 1",
                                 "0x10", "abc",   "",   ".5",   "-",      "1e999", "inf", "2."};
    for (const char* text : texts) {
        const std::string s = text;
        // Both start from the same value, which none of the texts spells. The results are compared
        // only after a success; for a failure the error code and the stopping place must agree.
        double ours = -7, theirs = -7;
        const auto a = velmora::compat::fromChars(s.data(), s.data() + s.size(), ours);
        const auto b = std::from_chars(s.data(), s.data() + s.size(), theirs);
        EXPECT_EQ(a.ec, b.ec) << '"' << s << '"';
        EXPECT_EQ(a.ptr - s.data(), b.ptr - s.data()) << '"' << s << '"';
        if (b.ec == std::errc()) {
            EXPECT_EQ(ours, theirs) << '"' << s << '"';
        }
    }
}

TEST(WebCompat, WholeRangeAlgorithmsAnswerAsTheStandardOnes) {
    const std::vector<std::string> names = {"door_open", "chase_theme", "door_slam", "chase_theme"};
    namespace compat = velmora::compat;
    const auto isDoor = [](const std::string& n) { return n.starts_with("door"); };
    EXPECT_EQ(compat::find_range{}(names, "door_slam"), std::ranges::find(names, "door_slam"));
    EXPECT_EQ(compat::find_range{}(names, "none"), names.end());
    EXPECT_EQ(compat::find_if_range{}(names, isDoor), std::ranges::find_if(names, isDoor));
    EXPECT_EQ(compat::count_range{}(names, "chase_theme"), 2);
    EXPECT_EQ(compat::count_if_range{}(names, isDoor), std::ranges::count_if(names, isDoor));
    EXPECT_TRUE(compat::any_of_range{}(names, isDoor));
    EXPECT_FALSE(compat::all_of_range{}(names, isDoor));
    EXPECT_FALSE(compat::none_of_range{}(names, isDoor));
    // Compared by value, not by place: "chase_theme" is the smallest name and stands there twice,
    // so either position would pass.
    EXPECT_EQ(*compat::min_element_range{}(names), *std::ranges::min_element(names));
    EXPECT_EQ(*compat::max_element_range{}(names), *std::ranges::max_element(names));
    std::vector<int> ours = {3, 1, 2}, theirs = ours;
    compat::sort_range{}(ours, std::greater<>());
    std::ranges::sort(theirs, std::greater<>());
    EXPECT_EQ(ours, theirs);
}

}  // namespace
