#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

// Doubles as record files store them: fixed notation with seven decimals and '.', whatever the
// user's number format; values within a millionth of zero are written as zero (never "-0").
// The text is the exact binary value rounded to seven decimals, ties to even: what
// std::to_chars gives with that precision.
constexpr int kStoredDecimals = 7;
// Fixed notation of the largest double with seven decimals takes 317 characters.
using StoredNumberBuffer = char[400];

namespace stored_number {
// Below 2^29 the value times 10^7 is exact in 128 bits and rounds with integer arithmetic,
// several times faster than the general conversion; larger values take the general way.
inline bool FormatSmall(double x, StoredNumberBuffer& buffer, size_t& length) {
    const double magnitude = std::fabs(x);
    if (!(magnitude < 536870912.0)) return false;
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int exponent = static_cast<int>(bits >> 52);
    if (exponent == 0) return false;  // zero and subnormals: the general way
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - exponent;  // magnitude = mantissa / 2^shift, shift >= 24 here
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * 10000000u;
    if (shift >= 128) return false;
    unsigned __int128 scaled = product >> shift;
    const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (scaled & 1))) ++scaled;
    const auto units = static_cast<uint64_t>(scaled);
    length = 0;
    if (x < 0) buffer[length++] = '-';
    // The whole part is below 2^29 + 1, so it fits an unsigned int.
    const auto result = std::to_chars(buffer + length, buffer + sizeof buffer, static_cast<unsigned>(units / 10000000));
    length = static_cast<size_t>(result.ptr - buffer);
    buffer[length++] = '.';
    auto fraction = static_cast<unsigned>(units % 10000000);
    for (int i = kStoredDecimals - 1; i >= 0; --i, fraction /= 10) buffer[length + i] = static_cast<char>('0' + fraction % 10);
    length += kStoredDecimals;
    return true;
}
}  // namespace stored_number

inline std::string_view StoredNumberChars(double x, StoredNumberBuffer& buffer) {
    if (std::fabs(x) < 0.000001) x = 0;
    size_t length = 0;
    if (stored_number::FormatSmall(x, buffer, length)) return {buffer, length};
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, kStoredDecimals);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}
