#include <gtest/gtest.h>

#include "OptionsRecord.h"
#include "brewing/Kettlewise.h"

TEST(ListContainsWord, MatchesWholeItemsOnly) {
    struct Case {
        const wchar_t* word;
        const wchar_t* list;
        bool expected;
    };
    const Case cases[] = {
        {L"Cascade", L"Citra,Cascade", true},        // the last item
        {L"Cascad", L"Citra,Cascade", false},        // the beginning of the last item
        {L"Cas", L"Cascade,Cas", true},              // an earlier item only begins with it
        {L"Citra", L"Citra,Cascade", true},          // the first item
        {L"cade", L"Cascade", false},                // the end of an item
        {L"Cascade", L"Citra, Cascade", false},      // blanks belong to the item
        {L"Citra", L"Citra", true},
        {L"Citra", L"", false},
        {L"", L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kettlewise::ListContainsWord(c.word, c.list), c.expected) << c.word << " in " << c.list;
}

TEST(IngredientTypeCode, ExchangeCodes) {
    const int cases[][2] = {{7403, 1}, {7406, 2}, {7423, 3}, {7426, 4}, {7421, 5}, {7430, 6},
                            {7428, 7}, {7478, 8}, {7482, 9}, {7434, 10}, {7391, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(Kettlewise::IngredientTypeCode(c[0]), c[1]) << c[0];
}

class PrintScaleTest : public OptionsRecordTest {};

TEST_F(PrintScaleTest, IsTheOption) {
    BData noRecord;
    EXPECT_EQ(Kettlewise::GetPrintScale(noRecord), 0);
    SetIntOption(9459, 85);
    EXPECT_EQ(Kettlewise::GetPrintScale(noRecord), 85);
}
