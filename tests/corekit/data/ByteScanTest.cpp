/*
 * Compares the block-wise finders with FindInTable, which gives the reference answer, and checks
 * runs that hold no end at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "corekit/data/ByteScan.h"

// The block-wise finders stop where the tables say, for every byte at every place in a run,
// in its blocks of sixteen and in the bytes after them.
namespace byte_scan_test {
using Finder = const unsigned char* (*)(const unsigned char*, const unsigned char*);

void ExpectTableAnswer(Finder find, const byte_scan::Table& table, unsigned char filler, const char* what) {
    // Forty bytes make two blocks of sixteen and a tail of eight. From start 3 the remaining 37
    // make two blocks and a tail of five, so each byte value also meets shifted block borders.
    constexpr size_t kLength = 40;
    for (int byte = 0; byte < 256; ++byte) {
        for (size_t place = 0; place < kLength; ++place) {
            std::vector<unsigned char> run(kLength, filler);
            run[place] = static_cast<unsigned char>(byte);
            for (size_t start : {size_t{0}, size_t{3}}) {
                const unsigned char* begin = run.data() + start;
                const unsigned char* end = run.data() + run.size();
                ASSERT_EQ(find(begin, end) - begin, byte_scan::FindInTable(begin, end, table) - begin)
                    << what << ": byte " << byte << " at " << place << " from " << start;
            }
        }
    }
}

TEST(ByteScan, BlocksFindWhatTheTablesFind) {
    ExpectTableAnswer(byte_scan::FindTextEnd, byte_scan::kTextEnds, 'a', "text");
    ExpectTableAnswer(byte_scan::FindNameEnd, byte_scan::kNameEnds, 'a', "name");
}

// Not finding anything is reported as the end pointer, never as null; an empty range therefore
// gives back its own start.
TEST(ByteScan, RunsWithoutAnEndReachTheirEnd) {
    const std::vector<unsigned char> digits(37, '7');
    for (Finder find : {byte_scan::FindTextEnd, byte_scan::FindNameEnd}) {
        EXPECT_EQ(find(digits.data(), digits.data() + digits.size()), digits.data() + digits.size());
        EXPECT_EQ(find(digits.data(), digits.data()), digits.data());
    }
}
}  // namespace byte_scan_test
