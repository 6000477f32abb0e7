#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Finding where a run of bytes ends, for the stream's reading: sixteen bytes at a time, then
// the last few one by one. Each set is a table too, which says the same byte for byte.
namespace byte_scan {
using Table = std::array<bool, 256>;

// In text: the start of a reference or a tag, a carriage return, the byte GetChar turns into a
// blank, and bytes that are decoded.
inline constexpr Table kTextEnds = [] {
    Table ends{};
    for (int c = 0x7F; c < 256; ++c) ends[c] = true;
    ends['&'] = ends['<'] = ends['\r'] = true;
    return ends;
}();
// In a tag's name: the bytes that end it.
inline constexpr Table kNameEnds = [] {
    Table ends{};
    ends[' '] = ends['\t'] = ends['\n'] = ends['>'] = ends['/'] = ends[0x7F] = true;
    return ends;
}();

// The first byte of [at, end) in the table's set, or end.
inline const unsigned char* FindInTable(const unsigned char* at, const unsigned char* end, const Table& table) {
    while (at < end && !table[*at]) ++at;
    return at;
}

namespace detail {
using Block = unsigned char __attribute__((vector_size(16)));

// The first of the sixteen bytes from at whose lane is set, or null.
inline const unsigned char* FirstSet(const unsigned char* at, Block matches) {
#if defined(__SSE2__)
    const auto lanes = static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(matches)));
    return lanes ? at + std::countr_zero(lanes) : nullptr;
#else
    uint64_t halves[2];
    std::memcpy(halves, &matches, sizeof halves);
    if (halves[0]) return at + std::countr_zero(halves[0]) / 8;
    if (halves[1]) return at + 8 + std::countr_zero(halves[1]) / 8;
    return nullptr;
#endif
}

template <typename Matches>
const unsigned char* Find(const unsigned char* at, const unsigned char* end, const Table& table, Matches matches) {
    // The lanes of a block lie in memory order only where the low byte comes first.
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - at >= 16; at += 16) {
            Block block;
            std::memcpy(&block, at, sizeof block);
            if (const unsigned char* found = FirstSet(at, matches(block))) return found;
        }
    }
    return FindInTable(at, end, table);
}
}  // namespace detail

inline const unsigned char* FindTextEnd(const unsigned char* at, const unsigned char* end) {
    return detail::Find(at, end, kTextEnds, [](detail::Block b) {
        return reinterpret_cast<detail::Block>((b >= 0x7F) | (b == '&') | (b == '<') | (b == '\r'));
    });
}

inline const unsigned char* FindNameEnd(const unsigned char* at, const unsigned char* end) {
    return detail::Find(at, end, kNameEnds, [](detail::Block b) {
        return reinterpret_cast<detail::Block>((b == ' ') | (b == '\t') | (b == '\n') | (b == '>') | (b == '/') |
                                               (b == 0x7F));
    });
}
}  // namespace byte_scan
