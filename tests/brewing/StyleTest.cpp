/*
 * Checks the beer style record type: its declared fields, the texts it computes for display, its
 * icon, and reading it from BeerXML. Most tests start from a new record that holds the schema
 * defaults, set a few stored fields and read a computed one, so the expected texts depend on the
 * defaults in the field table. Options also play a part, because range texts show the unit chosen
 * there. Imported records go through the same fields, and the letter fix-up is called separately
 * on records built by hand.
 */
#include <gtest/gtest.h>

#include "ProfileTypes.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/StyleSchema.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace style_test {
namespace St = StyleField;
using testsupport::FieldRow;

class Style : public ProfileTypesTest {};

TEST_F(Style, FieldsAsDeclared) {
    constexpr int C = FieldComputed;
    // The alias rows at the end repeat the default, the number and the option id of the gravity
    // and colour fields marked FieldHasAlias. A change to one of those fields must be made in its
    // alias row too.
    constexpr int A = FieldAlias | FieldWithUnits;
    const std::vector<FieldRow> rows = {
        {7051, FieldText, "F_ST_NAME", "New Style", 0, 0, 0},
        {7052, FieldText, "F_ST_CATEGORY", "", 0, 0, 0},
        {7053, FieldText, "F_ST_GUIDE", "", 0, 0, 0},
        {7055, FieldInt, "F_ST_LETTER", "0", 0, 0, FieldChoice},
        {7054, FieldString, "F_ST_CAT_NUM", "", 0, 0, 0},
        {9949, FieldInt, "F_ST_COLOR_CODE", "-1", 0, 0, 0},
        {7056, FieldInt, "F_ST_TYPE", "0", 0, 0, FieldChoice},
        {7057, FieldDouble, "F_ST_OG_MIN", "1.035", 3, 7515, FieldHasAlias},
        {7058, FieldDouble, "F_ST_OG_MAX", "1.055", 3, 7515, FieldHasAlias},
        {7059, FieldDouble, "F_ST_FG_MIN", "1.008", 3, 7515, FieldHasAlias},
        {7060, FieldDouble, "F_ST_FG_MAX", "1.015", 3, 7515, FieldHasAlias},
        {7061, FieldDouble, "F_ST_IBU_MIN", "10", 0, 0, 0},
        {7062, FieldDouble, "F_ST_IBU_MAX", "30", 0, 0, 0},
        {7063, FieldDouble, "F_ST_CARB_MIN", "2.2", 0, 0, 0},
        {7064, FieldDouble, "F_ST_CARB_MAX", "2.8", 0, 0, 0},
        {7065, FieldDouble, "F_ST_COLOR_MIN", "2", 29, 7530, FieldHasAlias},
        {7066, FieldDouble, "F_ST_COLOR_MAX", "10", 29, 7530, FieldHasAlias},
        {7067, FieldDouble, "F_ST_ABV_MIN", "2", 0, 0, 0},
        {7068, FieldDouble, "F_ST_ABV_MAX", "5", 0, 0, 0},
        {7069, FieldText, "F_ST_NOTES", "", 0, 0, 0},
        {7070, FieldText, "F_ST_PROFILE", "", 0, 0, 0},
        {7071, FieldText, "F_ST_INGREDIENTS", "", 0, 0, 0},
        {7072, FieldText, "F_ST_EXAMPLES", "", 0, 0, 0},
        {7073, FieldText, "F_ST_COMMENTS", "", 0, 0, 0},
        {8543, FieldString, "TipText", "", 0, 0, C},
        {7237, FieldString, "Ing Type", "", 0, 0, C},
        {7236, FieldString, "Amount", "", 0, 0, C},
        {7239, FieldString, "Percent", "", 0, 0, C},
        {7240, FieldString, "IBU", "", 0, 0, C},
        {7074, FieldString, "og_range", "", 0, 0, C},
        {7075, FieldString, "fg_range", "", 0, 0, C},
        {7076, FieldString, "ibu_range", "", 0, 0, C},
        {7077, FieldString, "carb_range", "", 0, 0, C},
        {7078, FieldString, "color_range", "", 0, 0, C},
        {7079, FieldString, "abv_range", "", 0, 0, C},
        {7242, FieldString, "display_cat_num", "", 0, 0, C},
        {7080, FieldDouble, "display_og_min", "1.035", 3, 7515, A},
        {7081, FieldDouble, "display_og_max", "1.055", 3, 7515, A},
        {7082, FieldDouble, "display_fg_min", "1.008", 3, 7515, A},
        {7083, FieldDouble, "display_fg_max", "1.015", 3, 7515, A},
        {7084, FieldDouble, "display_color_min", "2", 29, 7530, A},
        {7085, FieldDouble, "display_color_max", "10", 29, 7530, A},
    };
    const BSchema& s = *db.FindSchema(St::TypeId);
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(s, rows)), "");
    // Index 0 means no letter, 1 is A, and 30 is the digit 3, which fits 26 letters followed by
    // ten digits: 1 + 26 + 10 = 37.
    EXPECT_EQ(s.FieldById(St::Letter)->choices.size(), 37u);
    // These are the type names looked for in BeerXML, and their position is the stored value, so
    // Mixed reads as 2. Reordering them would change the meaning of stored styles. The list shown
    // to the user has one entry more.
    EXPECT_EQ(s.FieldById(St::StyleType)->altChoices,
              (std::vector<wxString>{"Ale", "Lager", "Mixed", "Mead", "Cider", "Wheat"}));
    EXPECT_EQ(s.FieldById(St::StyleType)->choices.size(), 7u);
    EXPECT_EQ(db.FindSchemaByName("STYLE"), &s);
    EXPECT_EQ(s.matchMinScore, 576000);
    EXPECT_EQ(s.matchFields.size(), 23u);
    // The field at index 5 weighs 64 times as much in a match as the one after it.
    EXPECT_EQ(s.matchWeights[5], 64000);
    EXPECT_EQ(s.matchWeights[6], 1000);
    std::vector<int> compare;
    s.GetCompareFields(compare);
    // The order counts as well as the content: 7073 comes before 7069, and 7078 before 7077. The
    // colour code 9949 and the alias fields are left out of a comparison.
    EXPECT_EQ(compare, (std::vector<int>{7051, 7052, 7053, 7054, 7055, 7056, 7057, 7058, 7059, 7060, 7061, 7062,
                                         7063, 7064, 7065, 7066, 7067, 7068, 7073, 7069, 7070, 7071, 7072, 7074,
                                         7075, 7076, 7078, 7077, 7079, 7242}));
    for (int id : {7428, 7457}) {
        // Both templates list the same fields in the same order. Unlike the comparison they
        // include the colour code and the tip text, but none of the computed ranges.
        EXPECT_EQ(TemplateFields(St::TypeId, id), (std::vector<int>{7051, 7052, 7053, 7054, 7055, 7056, 7057, 7058, 7059, 7060, 7061, 7062,
                                          7063, 7064, 7065, 7066, 7067, 7068, 7073, 7069, 7070, 9949, 7071, 7072,
                                          8543}))
            << id;
    }
}

TEST_F(Style, RangeTextsCarryTheirUnits) {
    BData style = New(St::TypeId);
    // Nothing is set on the record, so these texts come from the defaults. The number of decimals
    // belongs to the quantity: three for gravity, one for bitterness and colour, two for
    // carbonation and alcohol.
    EXPECT_EQ(style.GetStringValue(7074), "1.035-1.055 SG");
    EXPECT_EQ(style.GetStringValue(7075), "1.008-1.015 SG");
    EXPECT_EQ(style.GetStringValue(7076), "10.0-30.0 IBU");
    EXPECT_EQ(style.GetStringValue(7077), "2.20-2.80 vols");
    EXPECT_EQ(style.GetStringValue(7078), "2.0-10.0 SRM");
    EXPECT_EQ(style.GetStringValue(7079), "2.00-5.00 %");
    // The same record changes its text with the option, so the range is built on reading and not
    // stored. Only the suffix is checked, which leaves the converted numbers open.
    SetOption(7530, Unit::EBC);
    EXPECT_TRUE(style.GetStringValue(7078).EndsWith(" EBC"));
}

TEST_F(Style, CategoryNumberAndTip) {
    struct Case {
        const char* number;
        int letter;
        const char* text;
    };
    // A one-digit number is padded to two places, giving " 1A". A digit in place of a letter gets
    // a dot, since 10 and 3 would otherwise read as 103. Letter 0 leaves a trailing blank.
    const Case cases[] = {{"1", 1, " 1A"}, {"10", 30, "10.3"}, {"14", 0, "14 "}};
    for (const Case& c : cases) {
        BData style = New(St::TypeId);
        style.SetString(St::CategoryNumber, c.number);
        style.SetInt(St::Letter, c.letter);
        EXPECT_EQ(style.GetStringValue(St::DisplayCategoryNumber), c.text) << c.number;
    }
    BData style = New(St::TypeId);
    style.SetString(St::Name, "Dry Stout");
    style.SetString(St::CategoryNumber, "13");
    style.SetInt(St::Letter, 1);
    style.SetString(St::Notes, "Black and roasty");
    // The tip joins the name, the category number in brackets and, on a new line, the notes.
    EXPECT_EQ(style.GetStringValue(GenericId::TipText), "Dry Stout (13A)\nBlack and roasty");
    // The type text stays at New Style although the name was changed, so it does not follow the
    // record's own name.
    EXPECT_EQ(style.GetStringValue(GenericId::TypeText), "New Style");
}

TEST_F(Style, IconByColour) {
    struct Case {
        double low, high;
        int code, icon;
    };
    // A colour code of -1, the default, leaves the choice to the colour range. A set code wins
    // over the range: 2 to 10 gives 9773 by itself but 9767 with code 1500. Both coded rows fit
    // 9752 plus a hundredth of the code.
    const Case cases[] = {{2, 10, -1, 9773}, {40, 80, -1, 9785}, {2, 10, 1500, 9767}, {0, 0, 0, 9752}};
    for (const Case& c : cases) {
        BData style = New(St::TypeId);
        style.SetDouble(St::ColorMin, c.low);
        style.SetDouble(St::ColorMax, c.high);
        style.SetInt(St::ColorCode, c.code);
        EXPECT_EQ(GetStyleIcon(style), c.icon) << c.low << "-" << c.high << " " << c.code;
    }
}

TEST_F(Style, BeerXmlStyleAndTheLetterFixUp) {
    BData style = ReadForeign(St::TypeId,
                              "<STYLE><NAME>Dry Stout</NAME><VERSION>1</VERSION><CATEGORY>Stout</CATEGORY>"
                              "<CATEGORY_NUMBER>13</CATEGORY_NUMBER><STYLE_LETTER>A</STYLE_LETTER>"
                              "<STYLE_GUIDE>BJCP</STYLE_GUIDE><TYPE>Mixed</TYPE><OG_MIN>1.036</OG_MIN>"
                              "<OG_MAX>1.050</OG_MAX><IBU_MIN>30</IBU_MIN><COLOR_MAX>40</COLOR_MAX>"
                              "<ABV_MAX>5.0</ABV_MAX><NOTES>Black</NOTES><EXAMPLES>Guinness</EXAMPLES></STYLE>");
    EXPECT_EQ(style.GetStringValue(St::Name), "Dry Stout");
    EXPECT_EQ(style.GetStringValue(St::Category), "Stout");
    EXPECT_EQ(style.GetStringValue(St::CategoryNumber), "13");
    // The letter is stored as its choice index, so A becomes 1.
    EXPECT_EQ(style.GetInt(St::Letter), 1);
    EXPECT_EQ(style.GetInt(St::StyleType), 2);
    EXPECT_DOUBLE_EQ(style.GetDouble(St::OgMin), 1.036);
    EXPECT_DOUBLE_EQ(style.GetDouble(St::IbuMin), 30);
    EXPECT_DOUBLE_EQ(style.GetDouble(St::ColorMax), 40);
    EXPECT_EQ(style.GetStringValue(St::Examples), "Guinness");
    // Kvass is not among the known type names, so the second element leaves the first one's value
    // alone. Lager comes first because its value 1 can be told apart from the default 0.
    BData unknown = ReadForeign(St::TypeId, "<STYLE><TYPE>Lager</TYPE><TYPE>Kvass</TYPE></STYLE>");
    EXPECT_EQ(unknown.GetInt(St::StyleType), 1);

    struct Case {
        const char* guide;
        int letter;
    };
    // With the guides of 1999, 2004 and 2008 the index 30 moves down by 26 to 4, which is the
    // letter D. The 2015 guide, or an empty one, keeps 30 as the digit 3. The guide therefore has
    // to be set before the fix-up runs.
    for (const Case c : {Case{"BJCP 2008", 4}, Case{"BJCP 1999", 4}, Case{"BJCP 2004", 4}, Case{"BJCP 2015", 30},
                         Case{"", 30}}) {
        BData s = New(St::TypeId);
        s.SetString(St::Guide, c.guide);
        s.SetInt(St::Letter, 30);
        FixStyleAfterRead(s);
        EXPECT_EQ(s.GetInt(St::Letter), c.letter) << c.guide;
    }
}
}  // namespace
