#pragma once
// Work done beside the caller's, which collects it later: on a thread of its own where
// the build has threads, and when its result is first asked for where it has none (a
// browser page).

#include <future>
#include <utility>

namespace velmora {

template <class Work>
auto startBeside(Work&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr auto policy = std::launch::deferred;
#else
    constexpr auto policy = std::launch::async;
#endif
    return std::async(policy, std::forward<Work>(work));
}

}  // namespace velmora
