#pragma once
// Floating-point std::to_chars and std::from_chars for a standard library that has only
// the integer ones (emscripten's libc++ 13), on the C library's printf and strtod.
// Written outside std so that the native build can hold them against the real ones.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace velmora::compat {

namespace detail {

template <class Float>
Float readBack(const char* text, char** end) {
    if constexpr (std::is_same_v<Float, float>) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

// The decimal digits (no point) and the exponent of the first digit, using the fewest
// significant digits that read back as `value`.
template <class Float>
void shortestDigits(Float value, std::string& digits, int& exponent) {
    char text[64];
    for (int precision = 1;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (readBack<Float>(text, nullptr) == value || precision >= 17) break;
    }
    const char* e = std::strchr(text, 'e');
    digits.clear();
    for (const char* c = text; c != e; ++c) {
        if (*c != '.') digits += *c;
    }
    exponent = std::atoi(e + 1);
}

// Plain notation. A whole number longer than its shortest digits is written exactly,
// as the standard asks: of texts equally short, the one nearest the value.
inline std::string fixedForm(double value, const std::string& digits, int exponent) {
    if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        char exact[320];  // the largest double has 309 digits
        std::snprintf(exact, sizeof exact, "%.0f", value);
        return exact;
    }
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

inline std::string scientificForm(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power;
}

template <class Float>
std::string shortestText(Float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    const std::string fixed = fixedForm(std::fabs(value), digits, exponent);
    const std::string scientific = scientificForm(digits, exponent);
    // As the standard's shortest form: the shorter of the two, plain on a tie.
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace detail

template <class Float>
std::to_chars_result toChars(char* first, char* last, Float value) {
    const std::string text = detail::shortestText(value);
    if (static_cast<size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The general format, as std::from_chars reads it: no leading space or plus sign, no
// hexadecimal; the longest number at the start of [first, last).
template <class Float>
std::from_chars_result fromChars(const char* first, const char* last, Float& value) {
    const std::string text(first, last);
    const bool startsBadly =
        text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]));
    const size_t afterSign = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool hexadecimal =
        text.compare(afterSign, 2, "0x") == 0 || text.compare(afterSign, 2, "0X") == 0;
    if (startsBadly) return {first, std::errc::invalid_argument};
    // "0x1p3" is the number 0 followed by other text.
    const std::string number = hexadecimal ? text.substr(0, afterSign + 1) : text;
    char* end = nullptr;
    errno = 0;
    const Float read = detail::readBack<Float>(number.c_str(), &end);
    if (end == number.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - number.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

}  // namespace velmora::compat
