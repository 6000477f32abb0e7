/*
 * Writes each toolbar group that BuildFrameGroups makes as one line of text and compares the lines
 * with groups.txt. Describe joins the items of a group and DescribeItem writes one item, going
 * into nested groups by calling itself. Departures from the expected form add a mark starting with
 * "?", so a mismatch shows up in the compared text. A second test checks which set FindFrameGroup
 * answers from.
 */
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "app/KWGroups.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SGroup.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"
#include "TranscriptionFile.h"

namespace kwgroups_test {
// A button in the transcription's notation; a label that is not the Short Name of the button's
// icon resource shows as "?label".
std::string Button(const SGroup::Item& item) {
    std::string out = std::to_string(item.id);
    const int style = item.kindWord;
    // Without a label only the page style is expected, so any other style gives "?i". A page-style
    // item with id 100 and value 200 and no label comes out as "100i(200)".
    if (item.label.empty())
        out += style == kPageButtonStyle ? "i" : "?i";
    else if (style == kPageButtonStyle)
        out += "p";
    else if (style == kGroupButtonStyle)
        out += "g";
    else if (style != kToolButtonOther)
        out += "?style" + std::to_string(style);
    if (item.value != item.id) out += "(" + std::to_string(item.value) + ")";
    if (!item.label.empty() && item.label != ResourceShortName(item.value)) out += "?label";
    return out;
}

std::string Describe(const SGroup& group);

std::string DescribeItem(const SGroup::Item& item) {
    // Only the low byte selects the kind; Button compares the whole word, so the higher bits still
    // count as the style.
    switch (item.kindWord & 0xFF) {
        case SGroup::IconButton: return Button(item);
        case SGroup::VerticalLine: return "|";
        case SGroup::Spacer: return item.id < 0 ? "~" : "space " + std::to_string(item.id);
        case SGroup::Label: return "text " + std::to_string(item.id) + " \"" + item.label.ToStdString() + "\"";
        case SGroup::Animation: return "anim " + std::to_string(item.id) + " 16";
        case SGroup::NestedGroup: {
            // The cast is unchecked and relies on the kind just tested.
            const auto* stack = static_cast<const SGroup*>(item.data.get());
            std::string out = "[";
            // The text starts as "[", so a size above 1 means an inner item is already written and
            // needs the "/".
            for (const SGroup::Item& inner : stack->items) out += (out.size() > 1 ? "/" : "") + DescribeItem(inner);
            if (stack->rows != 2 || stack->columns != 1 || stack->gap != 0) out += "?shape";
            return out + "]";
        }
        default: return "?kind" + std::to_string(item.kindWord);
    }
}

std::string Describe(const SGroup& group) {
    std::string out;
    for (const SGroup::Item& item : group.items) out += (out.empty() ? "" : ", ") + DescribeItem(item);
    if (group.orientation != wxHORIZONTAL) out += " ?not a row";
    return out;
}

class KWGroupsTest : public testsupport::ShippedOptionsTest {};

// Every group of both sets, built with the shipped resources, matches the checked-in
// transcription item by item; no group is missing and none is extra.
TEST_F(KWGroupsTest, BothSetsMatchTheTranscription) {
    const auto expected = testsupport::ReadTranscription("groups.txt");
    ASSERT_FALSE(expected.empty());
    GroupMap main, variant;
    BuildFrameGroups(main, variant);
    // The prefix keeps groups apart whose id is in both sets, such as 7945.
    std::map<std::string, std::string> built;
    for (const auto& [id, group] : main) built["main " + std::to_string(id)] = Describe(*group);
    for (const auto& [id, group] : variant) built["variant " + std::to_string(id)] = Describe(*group);
    EXPECT_EQ(built, expected);
}

TEST_F(KWGroupsTest, TheVariantAnswersFirstAndTheMainSetFillsIn) {
    GroupMap main, variant;
    BuildFrameGroups(main, variant);
    struct Case {
        int id;
        bool variantOn;
        const SGroup* expected;
    };
    const Case cases[] = {
        {7945, true, variant[7945].get()},
        {7945, false, main[7945].get()},
        {7393, true, main[7393].get()},  // a title bar: the variant has none
        {8554, true, main[8554].get()},
    };
    for (const Case& c : cases) {
        // A null here would let a failed lookup pass as equal.
        ASSERT_NE(c.expected, nullptr) << c.id;
        EXPECT_EQ(FindFrameGroup(main, variant, c.id, c.variantOn), c.expected) << c.id << " variant " << c.variantOn;
    }
    EXPECT_EQ(FindFrameGroup(main, variant, 4242, true), nullptr);
    // The count is exact, so the four lookups of known groups must not add an assertion of their
    // own.
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u) << "an unknown group is an assertion";
}
}  // namespace
