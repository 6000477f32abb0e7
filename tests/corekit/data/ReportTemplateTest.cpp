/*
 * Checks how ExpandTemplate replaces $ tokens in a text with values, linked records and tables
 * taken from a record. SetUp registers the schemas, fills one recipe with a style, hops and mash
 * steps, and sets the report columns for both tables. Expand then runs a template from memory into
 * a string in the chosen format, and most tests compare that string with an exact text. Changes to
 * the recipe or the columns last for the rest of a test, but a new fixture is built for the next
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <wx/mstream.h>

#include "FieldTexts.h"
#include "TempFile.h"
#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "support/TestSupport.h"

namespace report_template_test {
constexpr int kRecipe = 7000;
constexpr int kName = 7001;
constexpr int kNotes = 7002;
constexpr int kX = 7003;
constexpr int kA = 7004;
constexpr int kB = 7005;
constexpr int kFiltered = 7006;
constexpr int kGravity = 7007;
constexpr int kHops = 7008;
constexpr int kSteps = 7009;
constexpr int kMaltBill = 7010;
constexpr int kKind = 7011;
constexpr int kTwiceX = 7012;
// The link is added to the schema without a name, and the $style prefix finds it by this number,
// so the value cannot be changed freely.
constexpr int kStyleLink = 7185;

constexpr int kHop = 7100;
constexpr int kHopName = 7101;
constexpr int kHopMinutes = 7102;
constexpr int kMashStep = 7432;
constexpr int kStepName = 7441;
constexpr int kStyle = 7200;
constexpr int kStyleName = 7201;
constexpr int kPlain = 7300;

// Computes its value from x when asked, so a recipe with the default x of 1 gives 2. Being an
// integer field, it can also decide an $if_ block.
int TwiceX(BData& r) { return 2 * r.GetInt(kX); }
// Writes its markup straight to the output, and so the tags appear unescaped in a text report too.
// The record and field id are not used.
void WriteMaltBill(BStream& out, BData& record, int fieldId) { out.WriteText("<ul>malt</ul>"); }

// A recipe-like record with hops (sorted in reports) and mash steps (kept in their order).
class ReportTemplate : public ::testing::Test {
protected:
    // The first text of an entry serves as the table's caption, the second as the header of a
    // column that has no label of its own, here "Min" for the minutes.
    ScopedFieldTexts texts{{kHops, L"Hops & Adjuncts", L""}, {kHopMinutes, L"", L"Min"}};
    BDb db;
    // Handed to the database by address, so the lists are members and last for the whole test.
    SListColumns hopColumns;
    SListColumns stepColumns;
    BData recipe;

    // Schemas are registered before the recipe is created, because creating it also provides the
    // linked style and the two sub-tables that are filled afterwards.
    void SetUp() override {
        auto* style = new BSchema(&db, kStyle, "Style");
        style->AddString(kStyleName, "name", 32, "");
        auto* hop = new BSchema(&db, kHop, "Hop");
        hop->AddString(kHopName, "name", 32, "");
        hop->AddInt(kHopMinutes, "minutes", 0, 0);
        auto* step = new BSchema(&db, kMashStep, "MashStep");
        step->AddString(kStepName, "name", 32, "");
        auto* plain = new BSchema(&db, kPlain, "Plain");
        plain->AddString(kName, "name", 32, "Plain");

        auto* r = new BSchema(&db, kRecipe, "Recipe");
        r->AddString(kName, "name", 32, "Amber");
        r->AddText(kNotes, "notes", "Hoppy");
        // The third argument is the default, so x, a, b and filtered are 1 in a new recipe.
        r->AddInt(kX, "x", 1, 0);
        r->AddInt(kA, "a", 1, 0);
        r->AddInt(kB, "b", 1, 0);
        r->AddInt(kFiltered, "filtered", 1, FieldBoolean);
        r->AddDouble(kGravity, "gravity", 0, 1.05);
        r->AddTableLink(kHops, "hops", kHop);
        r->AddTableLink(kSteps, "steps", kMashStep);
        r->AddInt(kMaltBill, "malt_bill", 0, 0);
        r->SetReportWriter(kMaltBill, WriteMaltBill);
        r->AddChoice(kKind, "kind", {"All Grain", "Extract"}, 0);
        r->SetAltChoices(kKind, {"All-Grain", "Extract-Kit"});
        r->AddComputedInt(kTwiceX, "twice_x", TwiceX, 0);
        r->AddLink(kStyleLink, kStyle, 0);

        recipe = BData(&db, db.NewRecordById(kRecipe));
        BData(&db, recipe.GetLink(kStyleLink)).SetString(kStyleName, "Citra Pale");
        // Neither in alphabetical order nor in order of minutes, so a sorted report can be told
        // from the stored order.
        for (auto [name, minutes] : {std::pair{L"Saaz", 60}, {L"Cascade", 5}, {L"Magnum", 90}}) {
            BData item(&db, db.NewRecordById(kHop));
            item.SetString(kHopName, name);
            item.SetInt(kHopMinutes, minutes);
            Hops().TableAppend(item.GetId());
        }
        for (const wchar_t* name : {L"Protein rest", L"Mash out"}) {
            BData item(&db, db.NewRecordById(kMashStep));
            item.SetString(kStepName, name);
            Steps().TableAppend(item.GetId());
        }

        // 160 and 80 pixels, and a column of no width that counts as 4.
        hopColumns.AddColumn(kHopName, 20, 0, L"Hop");
        hopColumns.AddColumn(kHopMinutes, 10, 0, nullptr);
        // The hops have no field 7999: the column shows its header, and its cells stay empty.
        hopColumns.AddColumn(7999, 0, 0, L"Use");
        db.SetColumns(kHop, &hopColumns);
        stepColumns.AddColumn(kStepName, 20, 0, L"Step");
        db.SetColumns(kMashStep, &stepColumns);
    }

    BData Hops() { return BData(&db, recipe.GetLink(kHops)); }
    BData Steps() { return BData(&db, recipe.GetLink(kSteps)); }

    // Reads the names in the order the table stores them, which a report must not change.
    std::vector<wxString> HopNames() {
        std::vector<wxString> names;
        BData hops = Hops();
        for (int i = 0; i < hops.TableSize(); ++i) names.push_back(BData(&db, hops.TableGetAt(i)).GetStringValue(kHopName));
        return names;
    }

    static wxString Expand(BData& record, const std::string& text, int format = BStream::FormatText,
                           bool allowTables = true) {
        // Reads the template from the caller's bytes without copying them, so text has to outlive
        // the expansion. The input is opened as plain text whatever the output format is, because
        // escaping concerns the values and not the template.
        wxMemoryInputStream input(text.data(), text.size());
        BStream in;
        in.AttachInput(&input, BStream::FormatText);
        BStream out;
        out.OpenString(format);
        EXPECT_TRUE(record.ExpandTemplate(in, out, allowTables));
        return out.GetString();
    }
};

// A token ends at the first character that cannot belong to it, and that character normally stays:
// "$NAME, ok" gives "Amber, ok". Unknown tokens come back in lower case. An $if_ whose name is no
// integer field loses its "if_" and is treated as a plain token, so $if_name gives the name and
// $if_nothing gives $nothing.
TEST_F(ReportTemplate, TokensEndAtTheirTerminatorAndNamelessOnesAreWrittenBack) {
    struct Case {
        const char* text;
        const char* expanded;
    };
    const Case cases[] = {
        {"$Version", "1"},
        {"$version.", ""},  // the dot makes version a prefix
        {"$name.", ""},
        {"US$5", "US$5"},
        {"$Other x", "$other x"},
        {"$NAME-2:a=b{c}?", "$name-2:a=b{c}?"},
        {"$.name", "$.name"},
        {"$(a)", "$(a)"},
        {"a$$z", "a$$z"},
        {"$NAME, ok", "Amber, ok"},
        {"$name$notes", "AmberHoppy"},
        {"x $name", "x Amber"},
        {"$filtered", "TRUE"},
        {"[$style.name]", "[Citra Pale]"},
        {"$style.nothing", "$style.nothing"},
        {"$hops.name", ""},  // not a prefix
        {"$malt_bill;", "<ul>malt</ul>;"},
        {"$malt_bill$name", "<ul>malt</ul>Amber"},
        {"a $endif b", "a b"},  // a stray endif and its terminator are dropped
        {"$if_name!", "Amber!"},
        {"$if_nothing", "$nothing"},
        {"$twice_x", "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand(recipe, c.text), c.expanded) << "template: " << c.text;
}

// An integer field other than zero keeps its block, and zero drops the text up to the next $endif.
// With a=1 and b=0 the nested template keeps "A ", drops B with the first $endif, keeps "C ",
// drops the second $endif and ends with D, giving "A C D". The blank behind each $if_ or $endif
// goes with the token.
TEST_F(ReportTemplate, ConditionalBlocksKeepOrDropTheirText) {
    struct Case {
        const char* text;
        int x, a, b;
        const char* expanded;
    };
    const Case cases[] = {
        // The line feeds after $if_x and after $endif go with the tokens.
        {"$if_x\nmiddle\n$endif\n", 1, 0, 0, "middle\n"},
        {"$if_x\nmiddle\n$endif\n", 0, 0, 0, ""},
        {"$if_twice_x yes$endif", 1, 0, 0, "yes"},
        {"$if_twice_x yes$endif", 0, 0, 0, ""},
        // A dropped block ends at the first $endif whatever stands inside it; a later $endif is
        // dropped, and inside a kept block each $if_ is judged on its own.
        {"$if_a A $if_b B $endif C $endif D", 0, 0, 0, "C D"},
        {"$if_a A $if_b B $endif C $endif D", 0, 0, 1, "C D"},
        {"$if_a A $if_b B $endif C $endif D", 0, 1, 0, "A C D"},
        {"$if_a A $if_b B $endif C $endif D", 0, 1, 1, "A B C D"},
        {"$if_a A $if_b B $endif C $if_b E $endif F", 0, 0, 0, "C F"},
        // Names that are no integer field open no block, inside a dropped one too.
        {"$if_x $if_name $endif after", 0, 0, 0, "after"},
        // A "$" that ends a token starts the next one, so this $endif closes the block.
        {"$if_x $y$endif after", 0, 0, 0, "after"},
        {"before $if_x never closed", 0, 0, 0, "before "},
        {"before $if_a A $if_x never closed", 0, 1, 0, "before A "},
    };
    for (const Case& c : cases) {
        // The cases share one recipe, so all three values are set each time and nothing carries
        // over from the case before.
        recipe.SetInt(kX, c.x);
        recipe.SetInt(kA, c.a);
        recipe.SetInt(kB, c.b);
        EXPECT_EQ(Expand(recipe, c.text), c.expanded) << "template: " << c.text << " x=" << c.x << " a=" << c.a
                                                      << " b=" << c.b;
    }
}

// Covers a record type without the link and a recipe whose link is cleared. Both give nothing,
// unlike an unknown field of a style that is linked, where the token is written back.
TEST_F(ReportTemplate, LinkPrefixWithoutALinkedRecordGivesNothing) {
    BData plain(&db, db.NewRecordById(kPlain));
    EXPECT_EQ(Expand(plain, "[$style.name]"), "[]");  // no field 7185
    recipe.SetInt(kStyleLink, 0);
    EXPECT_EQ(Expand(recipe, "[$style.name]"), "[]");
}

TEST_F(ReportTemplate, ValuesAreEscapedForTheOutputButTheTemplateIsNot) {
    recipe.SetString(kNotes, "Tom & <Jerry>\nline");
    const wxString html = Expand(recipe, "<p>$notes</p>", BStream::FormatHtml);
    // In HTML the line feed inside the value becomes <br>, while XML output below keeps it as a
    // line feed. The <p> comes from the template and passes unchanged.
    EXPECT_EQ(html, "<p>Tom &amp; &lt;Jerry&gt;<br>line</p>");
    EXPECT_EQ(Expand(recipe, "<p>$notes</p>", BStream::FormatText), "<p>Tom & <Jerry>\nline</p>");
    EXPECT_EQ(Expand(recipe, "<n>$notes</n>", BStream::FormatXml), "<n>Tom &amp; &lt;Jerry&gt;\nline</n>");
}

TEST_F(ReportTemplate, NamesFromOutsideAreEscapedInTableCellsAndCaptions) {
    // Item 0 is the first hop as stored, whatever place sorting gives it in the report.
    BData(&db, Hops().TableGetAt(0)).SetString(kHopName, "<script>x</script>");
    const wxString html = Expand(recipe, "$hops", BStream::FormatHtml);
    EXPECT_NE(html.find("<caption>Hops &amp; Adjuncts</caption>"), wxString::npos);
    EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;"), wxString::npos);
    // Looks through the whole output, so an unescaped copy outside the cell would be found too.
    EXPECT_EQ(html.find("<script>"), wxString::npos);
}

// Choice 0 is "All Grain" for readers and "All-Grain" in XML, where the second list set with
// SetAltChoices applies. The gravity is compared by its start, which leaves the number of decimals
// open.
TEST_F(ReportTemplate, XmlOutputUsesAlternativeChoiceTextsAndAPoint) {
    EXPECT_EQ(Expand(recipe, "$kind", BStream::FormatXml), "All-Grain");
    EXPECT_EQ(Expand(recipe, "$kind", BStream::FormatHtml), "All Grain");
    EXPECT_TRUE(Expand(recipe, "$gravity", BStream::FormatXml).StartsWith("1.05"));
}

// The widths 160, 80 and 4 add up to 244, and the percentages are cut, not rounded: 160 of 244 is
// 65.6 and gives 65, 80 gives 32 and 4 gives 1. Rows are sorted by the hop's name, the first
// column.
TEST_F(ReportTemplate, HtmlTableHasExactColumnPercentagesAndSortedRows) {
    // Used as a format string, so it must hold no other percent signs; the header with its "100%"
    // is therefore joined on as plain text.
    const wxString row = "<tr>\n<td align=\"left\">\n%s</td>\n<td align=\"left\">\n%d</td>\n<td align=\"left\">\n</td>\n</tr>\n";
    const wxString expected =
        "<table class=\"KettlewiseTable\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n"
        "<caption>Hops &amp; Adjuncts</caption>\n"
        "<tr>\n"
        "<th width=\"65%\" align=\"left\"><b>\nHop</b></th>\n"
        "<th width=\"32%\" align=\"left\"><b>\nMin</b></th>\n"
        "<th width=\"1%\" align=\"left\"><b>\nUse</b></th>\n"
        "</tr>\n" +
        wxString::Format(row, "Cascade", 5) + wxString::Format(row, "Magnum", 90) + wxString::Format(row, "Saaz", 60) +
        "</table>\n";
    EXPECT_EQ(Expand(recipe, "$hops", BStream::FormatHtml), expected);
}

TEST_F(ReportTemplate, ReportLeavesTheRecordsSubTablesInTheirOrder) {
    // Cleared first, so that sorting the stored table for the report would be noticed as a change.
    Hops().SetDirty(false);
    const wxString html = Expand(recipe, "$hops $steps", BStream::FormatHtml);
    EXPECT_LT(html.find("Cascade"), html.find("Saaz"));
    // The report above lists Cascade before Saaz, yet the record still has Saaz first: sorting
    // must not touch the stored table.
    EXPECT_EQ(HopNames(), (std::vector<wxString>{"Saaz", "Cascade", "Magnum"}));
    EXPECT_EQ(Hops().GetInt(Fid::Dirty), 0);
    // Mash steps are reported in the order they are done, not by the column sort.
    EXPECT_LT(html.find("Protein rest"), html.find("Mash out"));
}

TEST_F(ReportTemplate, TextTableCellsAreAsWideAsTheColumnsInCharactersPlusFive) {
    const wxString text = Expand(recipe, "$hops", BStream::FormatText);
    // Width 20 gives 25 characters, so "Hop" is followed by 22 blanks; width 10 gives 15, and
    // width 0 gives 5. One more blank follows each cell, the last one included.
    const wxString header = "Hop" + wxString(' ', 22) + " " + "Min" + wxString(' ', 12) + " " + "Use  " + " \n";
    const wxString first = "Cascade" + wxString(' ', 18) + " " + "5" + wxString(' ', 14) + " " + wxString(' ', 5) + " \n";
    EXPECT_TRUE(text.StartsWith(header + first)) << text;
}

TEST_F(ReportTemplate, TableWithoutColumnsWritesAnEmptyRowPerItem) {
    SListColumns none;
    db.SetColumns(kMashStep, &none);
    // Three empty rows: one for the header and one for each of the two steps. The steps have no
    // field text, so no caption appears.
    EXPECT_EQ(Expand(recipe, "$steps", BStream::FormatHtml),
              "<table class=\"KettlewiseTable\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n"
              "<tr>\n</tr>\n<tr>\n</tr>\n<tr>\n</tr>\n</table>\n");
}

TEST_F(ReportTemplate, TableTokensWithoutTablesOrColumnsWriteNothing) {
    EXPECT_EQ(Expand(recipe, "$hops$name", BStream::FormatHtml, false), "name");  // terminator swallowed
    // No column list at all differs from an empty one: the table is left out completely, while the
    // closing bracket after the token is kept.
    db.SetColumns(kHop, nullptr);
    EXPECT_EQ(Expand(recipe, "[$hops]", BStream::FormatHtml), "[]");
}

TEST_F(ReportTemplate, TemplateBytesPassThroughAFileUnchanged) {
    recipe.SetString(kName, L"M\u00e4rzen");
    TempFile file;
    BStream out;
    ASSERT_TRUE(out.Open(file.Path(), BStream::ModeWrite, BStream::FormatHtml));
    // The unknown token starts with a two-byte letter. Its ASCII letters are put in lower case,
    // but the bytes C3 9C must come out as they went in. The ä of the recipe's name is a value and
    // becomes an entity.
    const std::string text = "Caf\xc3\xa9 $\xc3\x9cNKNOWN $name";
    wxMemoryInputStream input(text.data(), text.size());
    BStream in;
    in.AttachInput(&input, BStream::FormatText);
    ASSERT_TRUE(recipe.ExpandTemplate(in, out, true));
    // Closed before the file is read back, so that what was written has reached it.
    out.Close();
    EXPECT_EQ(file.Read(), "Caf\xc3\xa9 $\xc3\x9cnknown M&auml;rzen");
}

TEST_F(ReportTemplate, StreamsInTheWrongModeAssertAndWriteNothing) {
    wxMemoryInputStream input("$name", 5);
    BStream reading;
    reading.AttachInput(&input, BStream::FormatText);
    BStream closed;
    BStream writing;
    writing.OpenString(BStream::FormatText);
    // Holds references, because the same streams are used in several cases; they are declared
    // above and outlive the table.
    struct Case {
        const char* what;
        BStream& in;
        BStream& out;
    };
    const Case cases[] = {{"closed input", closed, writing}, {"input open for writing", writing, writing},
                          {"output open for reading", reading, reading}, {"closed output", reading, closed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so the count of one below belongs to this call alone.
        testsupport::Failures().Clear();
        EXPECT_FALSE(recipe.ExpandTemplate(c.in, c.out, true));
        EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
    }
    // Checked after the loop, since this stream takes part in two of the cases and must have
    // stayed empty in both.
    EXPECT_TRUE(writing.GetString().empty());
}

// The token is changed in place, and out is replaced even when the call fails: "old" gives way to
// "Amber", and a table name leaves it empty.
TEST_F(ReportTemplate, TemplateValueLowerCasesTheCallersToken) {
    wxString token = "NAME", out = "old";
    EXPECT_TRUE(recipe.GetTemplateValue(token, out, 0));
    EXPECT_EQ(token, "name");
    EXPECT_EQ(out, "Amber");
    token = "hops";  // a table is no value
    EXPECT_FALSE(recipe.GetTemplateValue(token, out, 0));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(BData().GetTemplateValue(token = "name", out, 0));
    // Comes from the invalid record; asking for a table fails without an assertion.
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
}

TEST_F(ReportTemplate, PrintScaleIsTheOptionsText) {
    EXPECT_EQ(Expand(recipe, "[$print_scale]"), "[]");  // no options yet
    BDb options;
    auto* schema = new BSchema(&options, 3603, "Schema.Opts");
    schema->AddInt(9459, "Print Scale", 90, 0);
    // The options are shared by the whole program, so this replaces them for code outside the test
    // as well. The new record has the schema's default of 90 for the print scale.
    Corekit::GetOptions() = BData(&options, options.NewRecordById(3603));
    const wxString expanded = Expand(recipe, "[$print_scale]");
    // Reset before the result is checked and before the local database goes away, so the shared
    // options do not keep a record of a destroyed database.
    Corekit::GetOptions() = BData();
    EXPECT_EQ(expanded, "[90]");
}
}  // namespace
