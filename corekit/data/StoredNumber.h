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
inline const char* TwoDigits(unsigned n) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    return kPairs + 2 * n;
}

// Below 2^29 the value times 10^7 is exact in 128 bits and rounds with integer arithmetic,
// several times faster than the general conversion; larger values take the general way, and
// the answer is 0. Otherwise the answer is the length of the text.
inline size_t FormatSmall(double x, StoredNumberBuffer& buffer) {
    const double magnitude = std::fabs(x);
    if (!(magnitude < 536870912.0)) return 0;
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int exponent = static_cast<int>(bits >> 52);
    if (exponent == 0) return 0;  // zero and subnormals: the general way
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - exponent;  // magnitude = mantissa / 2^shift, shift >= 24 here
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * 10000000u;
    if (shift >= 128) return 0;
    unsigned __int128 scaled = product >> shift;
    const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (scaled & 1))) ++scaled;
    const auto units = static_cast<uint64_t>(scaled);
    char* out = buffer;
    if (x < 0) *out++ = '-';
    // The whole part is below 2^29 + 1, so it fits an unsigned int.
    out = std::to_chars(out, buffer + sizeof buffer, static_cast<unsigned>(units / 10000000)).ptr;
    *out++ = '.';
    // The seven decimals as one digit and three pairs, each worked out on its own.
    const auto fraction = static_cast<unsigned>(units % 10000000);
    const unsigned pairs = fraction % 1000000;
    out[0] = static_cast<char>('0' + fraction / 1000000);
    std::memcpy(out + 1, TwoDigits(pairs / 10000), 2);
    std::memcpy(out + 3, TwoDigits(pairs / 100 % 100), 2);
    std::memcpy(out + 5, TwoDigits(pairs % 100), 2);
    return static_cast<size_t>(out + kStoredDecimals - buffer);
}
}  // namespace stored_number

inline std::string_view StoredNumberChars(double x, StoredNumberBuffer& buffer) {
    if (std::fabs(x) < 0.000001) x = 0;
    if (const size_t length = stored_number::FormatSmall(x, buffer)) return {buffer, length};
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, kStoredDecimals);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}
