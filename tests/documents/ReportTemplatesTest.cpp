#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <wx/dir.h>
#include <wx/filename.h>

#include "brewing/OptionIds.h"
#include "corekit/data/BStream.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Help.h"
#include "corekit/services/ResourceChecker.h"
#include "corekit/services/Units.h"
#include "support/TestSupport.h"
#include "tests/documents/ColumnSetTypes.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/documents/ReportRecipes.h"
#include "tests/documents/ReportTemplateChecks.h"

namespace report_templates_test {
namespace R = RecipeField;

class ReportTemplateTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_doc = MakeDocument();
    }

    BDb& Db() { return m_doc->GetDb(); }
    BOpts& Opts() { return *Corekit::Get().m_opts; }

    // The template file of the index-th format the record type offers, for a record of the subtype.
    wxString FileOf(const wxString& schemaName, int index, int subtype, int& kind) {
        wxString file;
        kind = -1;
        Opts().GetReportFileName(file, schemaName, index, subtype, kind);
        return file;
    }

    // The report as the preview writes it: the template from the report folders, the text kind
    // unescaped.
    wxString Expand(BData& record, const wxString& file, int kind) {
        wxString path;
        EXPECT_TRUE(m_doc->FindReportFile(file, path)) << file;
        BStream in;
        EXPECT_TRUE(in.Open(path, BStream::ModeRead, kind)) << path;
        BStream out;
        out.OpenString(kind);
        if (kind == BStream::FormatText) out.SetRaw(true);
        EXPECT_TRUE(record.ExpandTemplate(in, out, true)) << file;
        return out.GetString();
    }

    // Expands every format the record's type offers for it and checks each page.
    void ExpandEveryFormat(BData& record, const wxString& shownName, std::set<wxString>& used) {
        const wxString schemaName = record.GetSchema()->GetName();
        const int subtype = record.GetSubtypeField() > 0 ? record.GetInt(record.GetSubtypeField()) : 0;
        std::vector<wxString> names;
        Opts().GetReportNames(schemaName, names);
        ASSERT_FALSE(names.empty()) << schemaName;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            int kind = 0;
            const wxString file = FileOf(schemaName, i, subtype, kind);
            SCOPED_TRACE(file + " for " + schemaName + wxString::Format(" subtype %d", subtype));
            used.insert(file);
            const wxString page = Expand(record, file, kind);
            EXPECT_EQ(testsupport::JoinedLines(ToWx(reportchecks::Problems(page, kind == BStream::FormatHtml))), "");
            EXPECT_TRUE(page.Contains(shownName)) << page;
        }
    }

    static std::vector<wxString> ToWx(const std::vector<std::string>& lines) {
        std::vector<wxString> out;
        for (const std::string& line : lines) out.push_back(wxString::FromUTF8(line));
        return out;
    }

    std::unique_ptr<KWDocument> m_doc;
};

// The shipped templates, by file name.
std::set<wxString> ShippedTemplates() {
    wxArrayString paths;
    wxDir::GetAllFiles(GetResourcesFolder() + "Reports/", &paths, wxEmptyString, wxDIR_FILES);
    std::set<wxString> files;
    for (const wxString& path : paths) {
        const wxString ext = wxFileName(path).GetExt();
        if (ext == "htm" || ext == "txt") files.insert(wxFileNameFromPath(path));
    }
    return files;
}

// Every format of every record type, for a record of that type whose texts are all filled in;
// recipes once per kind (0 Extract ... 5 Wine), so every variant is expanded. Together they
// use every shipped template.
TEST_F(ReportTemplateTest, EveryFormatExpandsCleanlyForARecordOfItsType) {
    std::set<wxString> used;
    for (const char* schemaName : {"Notes", "Hops", "Grain", "Misc", "Yeast", "Water", "Style", "Equipment", "Mash",
                                   "Carbonation", "Age", "Shop"}) {
        const BSchema* schema = Db().FindSchemaByName(schemaName);
        ASSERT_NE(schema, nullptr) << schemaName;
        BData record = reportsamples::Record(Db(), schema->GetId());
        ExpandEveryFormat(record, "Sample " + schema->GetName(), used);
    }
    for (int type = RecipeType::Extract; type <= RecipeType::Wine; ++type) {
        BData recipe = reportsamples::Recipe(Db(), type);
        ExpandEveryFormat(recipe, "Sample Recipe", used);
    }
    EXPECT_EQ(used, ShippedTemplates());
    EXPECT_EQ(used.size(), 36u);
}

// What the brewer reads: the ingredients of the kind of recipe, its mash steps where it has a
// mash, the colour cell, and for meads and ciders the nutrient and stabilising figures.
TEST_F(ReportTemplateTest, RecipePagesShowTheirKindsSections) {
    const struct {
        int type;
        int format;  // index among the recipe's formats
        std::vector<const char*> shown;
        std::vector<const char*> absent;
    } cases[] = {
        {RecipeType::Extract, 0, {"Crystal 60", "Light Extract", "Magnum", "Citra", "Priming Sugar", "BGCOLOR", "Steeping"},
         {"Saccharification", "Mash Steps"}},
        {RecipeType::AllGrain, 0, {"Pale Malt", "Saccharification", "Mash out", "Mash Steps", "Magnum", "BGCOLOR"}, {}},
        {RecipeType::AllGrain, 1, {"Mash in", "Saccharification", "Boil", "class=\"box\"", "Pale Malt", "Citra"}, {}},
        {RecipeType::Mead, 0, {"Wildflower Honey", "Nutrient schedule", "Sorbate", "House Yeast"}, {"Magnum"}},
        {RecipeType::Mead, 1, {"Rehydrate", "Stabilise", "Backsweeten", "Wildflower Honey"}, {}},
        {RecipeType::Cider, 1, {"Sulphite", "Backsweeten", "Wildflower Honey"}, {"Rehydrate"}},
    };
    for (const auto& c : cases) {
        BData recipe = reportsamples::Recipe(Db(), c.type);
        int kind = 0;
        const wxString file = FileOf("Recipe", c.format, c.type, kind);
        SCOPED_TRACE(file + wxString::Format(" type %d", c.type));
        const wxString page = Expand(recipe, file, kind);
        for (const char* text : c.shown) EXPECT_TRUE(page.Contains(text)) << text;
        for (const char* text : c.absent) EXPECT_FALSE(page.Contains(text)) << text;
    }
}

// The recipe page and the brew sheet of a 40-ingredient recipe list each ingredient once, the
// lists in the order the brewer adds them, the boil hops from the longest boil down.
TEST_F(ReportTemplateTest, FortyIngredientsOnceEachInBrewingOrder) {
    std::vector<reportsamples::PlacedIngredient> placed;
    BData recipe = reportsamples::FortyIngredientRecipe(Db(), &placed);
    ASSERT_EQ(placed.size(), 40u);
    const std::vector<int> listOrder = {R::WaterPrep,          R::MashIngredients,    R::SpargeIngredients,
                                        R::SteepIngredients,   R::FirstWortHops,      R::BoilIngredients,
                                        R::SteepHops,          R::FermentIngredients, R::PrimaryIngredients,
                                        R::SecondaryIngredients, R::BottlingIngredients};
    std::map<wxString, size_t> rank;  // the position of each ingredient's list in brewing order
    std::map<wxString, int> listOf;
    for (const auto& p : placed) {
        rank[p.name] = std::find(listOrder.begin(), listOrder.end(), p.list) - listOrder.begin();
        listOf[p.name] = p.list;
    }
    for (int format : {0, 1, 2}) {  // recipe page, brew sheet, plain text
        int kind = 0;
        const wxString file = FileOf("Recipe", format, RecipeType::AllGrain, kind);
        SCOPED_TRACE(file);
        const std::string page = Expand(recipe, file, kind).utf8_string();
        std::vector<wxString> seen;
        static const std::regex kName("Ingredient [0-9][0-9]");
        for (auto it = std::sregex_iterator(page.begin(), page.end(), kName); it != std::sregex_iterator(); ++it)
            seen.push_back(wxString::FromUTF8(it->str()));
        ASSERT_EQ(seen.size(), 40u);
        EXPECT_EQ(std::set<wxString>(seen.begin(), seen.end()).size(), 40u);
        for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(rank[seen[i - 1]], rank[seen[i]]) << seen[i - 1] << " " << seen[i];
        // The boil hops were added from 90 minutes down to 5.
        std::vector<wxString> boil, expected;
        for (const wxString& name : seen)
            if (listOf[name] == R::BoilIngredients) boil.push_back(name);
        for (const auto& p : placed)
            if (p.list == R::BoilIngredients) expected.push_back(p.name);
        EXPECT_EQ(boil, expected);
    }
}

// Amounts follow the display units of the options: the same hop in ounces, then in grams.
TEST_F(ReportTemplateTest, AmountsInTheDisplayUnitsOfTheOptions) {
    BData recipe = reportsamples::FortyIngredientRecipe(Db());
    int kind = 0;
    const wxString file = FileOf("Recipe", 0, RecipeType::AllGrain, kind);
    const struct {
        int unit;
        const char* amount;
    } cases[] = {{Unit::Oz, "1.00 oz"}, {Unit::G, "28.35 g"}};
    for (const auto& c : cases) {
        Corekit::GetOptions().SetInt(OptionId::HopWeightUnit, c.unit);
        const wxString page = Expand(recipe, file, kind);
        EXPECT_TRUE(page.Contains(c.amount)) << c.amount << "\n" << page;
    }
}

// Each label names the figure beside it, as the shipped resources and the rendered reports give
// it to the brewer: the water hardness term, the sugar for priming a keg, a carbonation
// profile's priming strength, the boil time's minutes and the Style list's range columns. Every
// column of every shipped list has a title.
TEST_F(ReportTemplateTest, LabelsNameTheFigureBesideThem) {
    BData carbonation = reportsamples::Record(Db(), 7478);
    BData recipe = reportsamples::Recipe(Db(), RecipeType::AllGrain);
    const SListColumns& styles = *Db().GetColumns(7428);
    auto styleColumn = [&styles](int field) {
        wxString title;
        styles.GetColumnTitle(styles.IndexOf(field), title);
        return title;
    };
    // The boil time with its unit, as the recipe's text report writes it.
    const wxString recipeText = Expand(recipe, "recipetxt.txt", BStream::FormatText);
    const wxString boilTime =
        recipeText.Mid(recipeText.Find("Boil time:")).BeforeFirst('\n').AfterFirst(':').Strip(wxString::both);
    const wxString term = "Hardness term (Ca/1.4 + Mg/1.7)";
    const wxString termTip = "calcium / 1.4 + magnesium / 1.7";
    const struct {
        const char* what;
        wxString text;
        wxString says;
        wxString notSays;
    } labels[] = {
        {"water label", ResourceText(9169, Fid::ResLabel), term, ""},
        {"water tip", ResourceText(9169, Fid::ResTip), termTip, ""},
        {"recipe water label", ResourceText(9702, Fid::ResLabel), term, ""},
        {"recipe water tip", ResourceText(9702, Fid::ResTip), termTip, ""},
        {"water calculator label", ResourceText(9203, Fid::ResLabel), term, ""},
        {"water calculator tip", ResourceText(9203, Fid::ResTip), termTip, ""},
        {"carbonation calculator label", ResourceText(6851, Fid::ResLabel), "Corn Sugar For Keg Priming", "Force"},
        {"carbonation calculator tip", ResourceText(6851, Fid::ResTip), "priming a keg", "force carbonated"},
        {"carbonation page", Expand(carbonation, "Carbonation.htm", BStream::FormatHtml),
         "<th>Priming Strength</th><td>100.00 %</td>", "Volumes of CO2"},
        {"carbonation text", Expand(carbonation, "carbtxt.txt", BStream::FormatText), "Priming Strength: 100.00 %",
         "Volumes of CO2"},
        {"brew process text", Expand(recipe, "BrewProcess.txt", BStream::FormatText),
         "Boil for " + boilTime + ", adding", ""},
        {"style number column", styleColumn(7242), "No.", ""},
        {"style OG column", styleColumn(7074), "OG Range", ""},
        {"style FG column", styleColumn(7075), "FG Range", ""},
        {"style IBU column", styleColumn(7076), "IBU Range", ""},
        {"style colour column", styleColumn(7078), "Color Range", ""},
        {"style ABV column", styleColumn(7079), "ABV Range", ""},
    };
    ASSERT_TRUE(boilTime.EndsWith(" min")) << boilTime;
    for (const auto& label : labels) {
        SCOPED_TRACE(label.what);
        EXPECT_TRUE(label.text.Contains(label.says)) << label.text;
        if (!label.notSays.empty()) EXPECT_FALSE(label.text.Contains(label.notSays)) << label.text;
    }

    std::vector<wxString> untitled;
    for (int type : kColumnSetTypes) {
        const SListColumns* set = Db().GetColumns(type);
        ASSERT_NE(set, nullptr) << type;
        std::vector<int> fields, widths;
        set->GetColumns(fields, widths);
        for (int i = 0; i < set->GetCount(); ++i) {
            wxString title;
            set->GetColumnTitle(i, title);
            if (title.Strip(wxString::both).empty()) untitled.push_back(wxString::Format("set %d column %d", type, fields[i]));
        }
    }
    EXPECT_EQ(testsupport::JoinedLines(untitled), "");
}

// The checker passes the shipped templates and help pages, and every id whose help the program
// asks for has a page.
TEST_F(ReportTemplateTest, ShippedTemplatesAndHelpPagesPassTheChecker) {
    EXPECT_EQ(testsupport::JoinedLines(CheckReportTemplates(Db(), Opts(), m_doc->reportFolders)), "");
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckHelpPages(res)), "");
    for (int rid : {7372, 7442, 7391, 7403, 7406, 7421, 7423, 7426, 7478, 7482, 7428, 7430, 7434, 7448, 7488, 8890,
                    9057, 7876, 7877, 7879, 7973, 7998, 7899, 8012, 8313, 8653}) {
        EXPECT_TRUE(HasHelpTopic(rid)) << rid;
        EXPECT_NE(GetHelpTopic(rid), "index") << rid;
    }
}

// A template in a folder searched first: a misspelt token, a block on a text field, a nested
// block, a prefix on a type without that link, a lone "$" and a block never closed are each
// reported; the shipped template of the other types still passes.
TEST_F(ReportTemplateTest, CheckerReportsWhatWouldNotExpand) {
    testsupport::ScratchFolder first("kwtemplates");
    testsupport::WriteBytes(first / "Hops.htm",
                            "<p>$nmae $alpha</p>\n$if_name x $endif\n$if_form $if_use y $endif\n$style.name costs $ 5\n"
                            "$if_form open");
    std::vector<wxString> folders = {first.Path()};
    folders.insert(folders.end(), m_doc->reportFolders.begin(), m_doc->reportFolders.end());
    const std::vector<wxString> problems = CheckReportTemplates(Db(), Opts(), folders);
    const std::string all = testsupport::JoinedLines(problems);
    for (const char* expected : {"Hops.htm: $nmae: no field of Hops", "Hops.htm: $if_name: it opens a block on no integer",
                                 "Hops.htm: $if_use: blocks do not nest", "Hops.htm: $style.name: its prefix follows no link",
                                 "Hops.htm: $: a lone", "Hops.htm: a block is never closed"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    EXPECT_EQ(all.find("$alpha"), std::string::npos) << all;
    for (const wxString& line : problems) EXPECT_TRUE(line.StartsWith("Hops.htm")) << line;
}
}  // namespace
