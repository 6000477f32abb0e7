#pragma once
#include <charconv>
#include <cmath>
#include <string_view>

// Doubles as record files store them: fixed notation with seven decimals and '.', whatever the
// user's number format; values within a millionth of zero are written as zero (never "-0").
constexpr int kStoredDecimals = 7;
// Fixed notation of the largest double with seven decimals takes 317 characters.
using StoredNumberBuffer = char[400];

inline std::string_view StoredNumberChars(double x, StoredNumberBuffer& buffer) {
    if (std::fabs(x) < 0.000001) x = 0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, kStoredDecimals);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}
