#pragma once
// The whole-range forms of the common algorithms (std::ranges::find and its kin), which
// emscripten's libc++ 13 lacks, on the iterator forms it has. Only the plain calls the
// game makes: no projections, no sentinels of another type.

#include <algorithm>
#include <iterator>

namespace velmora::compat {

#define VELMORA_COMPAT_RANGE_ALGORITHM(name)                                       \
    struct name##_range {                                                          \
        template <class Range, class... Arguments>                                 \
        constexpr auto operator()(Range&& range, Arguments&&... arguments) const { \
            return std::name(std::begin(range), std::end(range),                   \
                             std::forward<Arguments>(arguments)...);               \
        }                                                                          \
    };

VELMORA_COMPAT_RANGE_ALGORITHM(find)
VELMORA_COMPAT_RANGE_ALGORITHM(find_if)
VELMORA_COMPAT_RANGE_ALGORITHM(count)
VELMORA_COMPAT_RANGE_ALGORITHM(count_if)
VELMORA_COMPAT_RANGE_ALGORITHM(any_of)
VELMORA_COMPAT_RANGE_ALGORITHM(all_of)
VELMORA_COMPAT_RANGE_ALGORITHM(none_of)
VELMORA_COMPAT_RANGE_ALGORITHM(sort)
VELMORA_COMPAT_RANGE_ALGORITHM(min_element)
VELMORA_COMPAT_RANGE_ALGORITHM(max_element)

#undef VELMORA_COMPAT_RANGE_ALGORITHM

}  // namespace velmora::compat
