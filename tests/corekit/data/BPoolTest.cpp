#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "corekit/data/BPool.h"
#include "support/TestSupport.h"

namespace bpool_test {

// A pool whose hole scan never runs, so handle order is exactly the free-list order.
struct QuietPool : BPool {
    QuietPool() { SetHoleScanEnabled(false); }
};

TEST(BPool, FreshPoolCountsRecordAndDataHandlesUp) {
    QuietPool pool;
    EXPECT_EQ(pool.Alloc(8, 7000), 101);
    EXPECT_EQ(pool.Alloc(8, 7000), 102);
    EXPECT_EQ(pool.Alloc(8, 7000), 103);
    EXPECT_EQ(pool.Alloc(8, BPool::kDataKind), 10000000);
    EXPECT_EQ(pool.Alloc(8, BPool::kDataKind), 10000001);
}

TEST(BPool, FreshPoolWithHoleScanStillCountsUp) {
    BPool pool;  // the span stays below 300, so a scan adds nothing
    for (int expected = 101; expected < 300; ++expected) ASSERT_EQ(pool.Alloc(4, 1), expected);
}

TEST(BPool, ReleasedHandlesComeBackLastInFirstOut) {
    QuietPool pool;
    for (int i = 0; i < 5; ++i) pool.Alloc(4, 1);  // 101..105
    ASSERT_TRUE(pool.Free(102));
    EXPECT_EQ(pool.Alloc(4, 1), 102);

    ASSERT_TRUE(pool.Free(101));
    ASSERT_TRUE(pool.Free(104));
    EXPECT_EQ(pool.Alloc(4, 1), 104);
    EXPECT_EQ(pool.Alloc(4, 1), 101);
    EXPECT_EQ(pool.Alloc(4, 1), 106);
}

TEST(BPool, DataHandlesAreReusedToo) {
    QuietPool pool;
    int a = pool.Alloc(4, BPool::kDataKind);
    pool.Alloc(4, BPool::kDataKind);
    ASSERT_TRUE(pool.Free(a));
    EXPECT_EQ(pool.Alloc(4, BPool::kDataKind), a);
}

TEST(BPool, FreeOfUnknownHandlesAnswersFalseAndChangesNothing) {
    QuietPool pool;
    int h = pool.Alloc(4, 1);
    ASSERT_TRUE(pool.Free(h));
    for (int handle : {0, 999, h}) {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(pool.Free(handle));
    }
    EXPECT_EQ(pool.Alloc(4, 1), h);  // freed once, so it is on the free list once
    EXPECT_EQ(pool.Alloc(4, 1), 102);
}

TEST(BPool, CounterSetFromAFileIsWhereCountingGoesOn) {
    QuietPool pool;
    pool.SetRecordCounter(5000);
    EXPECT_EQ(pool.Alloc(4, 1), 5001);

    QuietPool occupied;
    occupied.SetRecordCounter(101);  // 102 is taken next; setting the counter below it must step over
    occupied.Alloc(4, 1);            // 102
    occupied.SetRecordCounter(101);
    EXPECT_EQ(occupied.Alloc(4, 1), 103);
}

TEST(BPool, HoleScanNeedsASpanOf300) {
    QuietPool pool;
    pool.SetHoleScanEnabled(true);
    pool.SetRecordCounter(399);  // span 299
    pool.ScanHoles();
    EXPECT_EQ(pool.Alloc(4, 1), 400);
}

TEST(BPool, HoleScanAddsAtMostTenUnusedHandles) {
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        testsupport::SetNowMs(1000LL * seed);  // the scan seeds its random start from the clock
        QuietPool pool;
        pool.SetRecordCounter(600);
        for (int i = 0; i < 10; ++i) pool.Alloc(4, 1);  // 601..610 in use
        pool.SetRecordCounter(1100);                    // everything else below 1101 is a hole

        pool.SetHoleScanEnabled(true);
        pool.ScanHoles();
        pool.SetHoleScanEnabled(false);

        std::set<int> handles;
        for (int i = 0; i < 10; ++i) {
            int h = pool.Alloc(4, 1);
            EXPECT_TRUE(h < 601 || h > 610) << h;
            EXPECT_GE(h, 100);
            EXPECT_LE(h, 1110);
            handles.insert(h);
        }
        EXPECT_EQ(handles.size(), 10u);
        EXPECT_EQ(pool.BlockCount(), 20u);
    }
}

// Blocks are listed in pages of handles: neighbours across a page's edge, handles far apart
// and handles no page holds must each find their own block or none.
TEST(BPool, BlocksAreFoundAcrossPagesAndFarApart) {
    QuietPool pool;
    pool.SetRecordCounter(4093);  // records 4094..4098 straddle the edge of the first page
    std::vector<int> handles;
    for (int i = 0; i < 5; ++i) handles.push_back(pool.Alloc(4, 1));
    for (int i = 0; i < 3; ++i) handles.push_back(pool.Alloc(4, BPool::kDataKind));
    ASSERT_EQ(handles.front(), 4094);
    for (size_t i = 0; i < handles.size(); ++i) pool.Write(handles[i], &i, 4);
    for (size_t i = 0; i < handles.size(); ++i) {
        SCOPED_TRACE(handles[i]);
        ASSERT_TRUE(pool.Exists(handles[i]));
        EXPECT_EQ(*static_cast<int*>(pool.Find(handles[i])), static_cast<int>(i));
    }
    EXPECT_EQ(pool.BlockCount(), handles.size());
    for (int absent : {-1, 0, 4093, 4099, 8192, BPool::kDataHandleBase - 1, BPool::kDataHandleBase + 3, 2147483647}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(pool.Find(absent), nullptr);
        EXPECT_FALSE(pool.Exists(absent));
        EXPECT_FALSE(pool.Free(absent));
    }
    ASSERT_TRUE(pool.Free(4096));
    EXPECT_FALSE(pool.Exists(4096));
    EXPECT_TRUE(pool.Exists(4095));
    EXPECT_TRUE(pool.Exists(4097));
    EXPECT_EQ(pool.BlockCount(), handles.size() - 1);
}

TEST(BPool, RehandleMovesTheOccupantAway) {
    QuietPool pool;
    int a = pool.Alloc(4, 1);  // 101
    int b = pool.Alloc(4, 1);  // 102
    int valueA = 11, valueB = 22;
    pool.Write(a, &valueA, 4);
    pool.Write(b, &valueB, 4);

    pool.Rehandle(a, b);

    EXPECT_EQ(*static_cast<int*>(pool.Find(b)), 11);
    EXPECT_FALSE(pool.Exists(a));
    EXPECT_EQ(*static_cast<int*>(pool.Find(103)), 22);  // b's old occupant took a new handle
    EXPECT_EQ(pool.Alloc(4, 1), a);                     // a is reused next
}

TEST(BPool, RehandleOfAnAbsentHandleAsserts) {
    QuietPool pool;
    pool.Rehandle(555, 556);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().assertions[0].Contains("Corekit/BPool.cpp:114"));
}

TEST(BPool, WriteAndFindOnMissingHandlesAreQuiet) {
    QuietPool pool;
    int value = 5;
    pool.Write(4242, &value, sizeof value);
    EXPECT_EQ(pool.Find(4242), nullptr);
    EXPECT_FALSE(pool.Exists(4242));
}

}  // namespace
