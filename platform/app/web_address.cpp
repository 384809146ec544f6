/*
 * Judges an address by its prefix and its characters alone, without parsing the host or path.
 */
#include "platform/app/web_address.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace velmora {

namespace {

bool startsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    // The length check comes first, so the comparison cannot read past a short text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool isWebAddress(const std::string& address) {
    const size_t schemeLength = startsWithIgnoringCase(address, "http://")    ? 7
                                : startsWithIgnoringCase(address, "https://") ? 8
                                                                              : 0;
    if (schemeLength == 0 || address.size() == schemeLength) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // The cast matters because iscntrl is undefined for negative values.
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
    });
}

}  // namespace velmora
