/*
 * Builds an options record from option resources and checks the report formats that a BOpts keeps.
 * Build writes the definitions into a BResource, remaps the ids and gives the options table to a
 * BOpts, which makes a field of the right type and default from each definition it can use. The
 * report tests need no resources: their BOpts starts from an empty BData and knows only the
 * formats a test registers.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "support/TestSupport.h"

namespace bopts_test {
using resfixture::Add;

// Option definitions as the resources give them: RID, Res Name, Type and Default.
struct Definition {
    int rid;
    const wchar_t* name;
    const wchar_t* type;
    const wchar_t* byDefault;
};

class OptionsRecord : public ::testing::Test {
protected:
    BData Build(std::initializer_list<Definition> definitions) {
        for (const Definition& d : definitions)
            Add(m_res, BResource::kOptions, d.rid,
                {{Fid::ResName, d.name}, {BResource::kOptionType, d.type}, {BResource::kOptionDefault, d.byDefault}});
        // Sits in the Strings table, so it must not turn into an option; a test checks that field
        // 8000 does not exist.
        Add(m_res, BResource::kStrings, 8000, {{Fid::ResValue, L"not an option"}});
        resfixture::RemapAll(m_res);
        m_opts = std::make_unique<BOpts>(BData(&m_res, m_res.GetTable(BResource::kOptions)));
        return m_opts->GetOptions();
    }

    // Declared before m_opts, so the BOpts is destroyed first, while the resources it was built
    // from still exist.
    BResource m_res;
    std::unique_ptr<BOpts> m_opts;
};

// The type texts 0, 1, 2 and 3 give text, integer, double and date fields. An option with type 7
// gets no field at all.
TEST_F(OptionsRecord, OneFieldPerOptionResourceOfEachType) {
    BData options = Build({
        {9001, L"brewer_name", L"0", L"Anonymous Brewer"},
        {9002, L"boil_minutes", L"1", L"60"},
        {9003, L"efficiency", L"2", L"72.5"},
        {9004, L"last_backup", L"3", L""},
        {9005, L"unknown_type", L"7", L"1"},
    });
    ASSERT_TRUE(options.IsValid());
    EXPECT_EQ(options.GetSchema()->GetName(), "Schema.Opts");
    EXPECT_EQ(options.GetFieldType(9001), FieldText);
    EXPECT_EQ(options.GetStringValue(9001), "Anonymous Brewer");
    EXPECT_EQ(options.GetFieldType(9002), FieldInt);
    EXPECT_EQ(options.GetInt(9002), 60);
    EXPECT_EQ(options.GetFieldType(9003), FieldDouble);
    EXPECT_DOUBLE_EQ(options.GetDouble(9003), 72.5);
    EXPECT_EQ(options.GetFieldType(9004), FieldDate);
    EXPECT_FALSE(options.HasField(9005));
    EXPECT_FALSE(options.HasField(8000));
    EXPECT_EQ(options.GetSchema()->FieldById(9002)->name, "boil_minutes");
}

// Reading stops at the first character that does not belong to the number, so 12px gives 12. Text
// without leading digits, or no text, gives 0 instead of an error.
TEST_F(OptionsRecord, NumericDefaultsAreReadFromTheStartOfTheText) {
    BData options = Build({
        {9010, L"digits_then_letters", L"1", L"12px"},
        {9011, L"empty_int", L"1", L""},
        {9012, L"negative", L"1", L"-3"},
        {9013, L"letters", L"1", L"abc"},
        {9014, L"empty_double", L"2", L""},
    });
    EXPECT_EQ(options.GetInt(9010), 12);
    EXPECT_EQ(options.GetInt(9011), 0);
    EXPECT_EQ(options.GetInt(9012), -3);
    EXPECT_EQ(options.GetInt(9013), 0);
    EXPECT_DOUBLE_EQ(options.GetDouble(9014), 0.0);
}

TEST_F(OptionsRecord, DoubleDefaultsUseAPointWhateverTheDecimalMark) {
    NumberFormat& format = Corekit::Get().m_numberFormat;
    const NumberFormat saved = format;
    // The comma must be in place while Build reads the default. The old format is restored before
    // the check, so a failure cannot carry the comma into other tests.
    format.decimalPoint = ',';
    BData options = Build({{9020, L"ratio", L"2", L"1.5"}});
    format = saved;
    EXPECT_DOUBLE_EQ(options.GetDouble(9020), 1.5);
}

class ReportFormats : public ::testing::Test {
protected:
    ReportFormats() : m_opts(BData()) {}

    std::vector<wxString> Names(const wxString& schema) {
        std::vector<wxString> names;
        m_opts.GetReportNames(schema, names);
        return names;
    }

    BOpts m_opts;
};

TEST_F(ReportFormats, SystemFormatsComeFirstInOrderOfRegistration) {
    // Registered first but listed last, because its fifth argument is 0 while the others pass 1.
    m_opts.AddReportFormat("My Recipe Card", "Recipe", 1, "card.html", 0, 0);
    m_opts.AddReportFormat("Recipe", "Recipe", 1, "recipe.html", 1, 0);
    m_opts.AddReportFormat("Brew Sheet", "Recipe", 0, "brewsheet.txt", 1, 0);
    m_opts.AddReportFormat("Recipe", "Recipe", 1, "recipe-mead.html", 1, 3);  // a variant, not offered
    m_opts.AddReportFormat("Hop Sheet", "Hops", 1, "hops.html", 1, 0);
    EXPECT_EQ(Names("Recipe"), (std::vector<wxString>{"Recipe", "Brew Sheet", "My Recipe Card"}));
    // The record type is compared with its case, so the lower-case name finds nothing.
    EXPECT_EQ(Names("recipe"), std::vector<wxString>{});
}

// The index counts the names on offer, so the variant for subtype 3 takes no index of its own.
// Index 0 with subtype 3 finds the variant through the shared name Recipe, and index 0 with
// subtype 6 falls back to recipe.html.
TEST_F(ReportFormats, ReportFileByIndexWithVariantsForSubtypes) {
    m_opts.AddReportFormat("Recipe", "Recipe", 1, "recipe.html", 1, 0);
    m_opts.AddReportFormat("Brew Sheet", "Recipe", 2, "brewsheet.xml", 1, 0);
    m_opts.AddReportFormat("Recipe", "Recipe", 1, "recipe-mead.html", 1, 3);
    struct Case {
        int index;
        int subtype;
        const char* file;
        int kind;  // -1: left as it was
    };
    const Case cases[] = {
        {0, 0, "recipe.html", 1},
        {1, 0, "brewsheet.xml", 2},
        {0, 3, "recipe-mead.html", 1},
        {0, 6, "recipe.html", 1},  // no variant for 6: the subtype-0 file
        {3, 0, "File Not Found", -1},
        {3, 6, "File Not Found", -1},
    };
    for (const Case& c : cases) {
        wxString file;
        // Starts at a value no registered format has, which shows that a failed lookup leaves it
        // alone.
        int kind = -1;
        EXPECT_EQ(m_opts.GetReportFileName(file, "Recipe", c.index, c.subtype, kind), c.file) << c.index;
        EXPECT_EQ(file, c.file);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(ReportFormats, CurrentReportPerRecordType) {
    EXPECT_EQ(m_opts.GetCurrentReport("Recipe"), 0);
    m_opts.SetCurrentReport("Recipe", 2);
    m_opts.SetCurrentReport("Hops", 1);
    m_opts.SetCurrentReport("Recipe", 3);
    EXPECT_EQ(m_opts.GetCurrentReport("Recipe"), 3);
    EXPECT_EQ(m_opts.GetCurrentReport("Hops"), 1);
    // Three calls leave two rows: the second one for Recipe replaced the 2 with 3 instead of
    // adding a row.
    EXPECT_EQ(BData(&m_opts, m_opts.GetTable(BOpts::kCurrentReports)).TableSize(), 2);
}
}  // namespace
