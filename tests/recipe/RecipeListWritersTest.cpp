#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <wx/mstream.h>

#include "RecipeTextsFixture.h"
#include "brewing/StyleSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeListWriters.h"
#include "support/TestSupport.h"

namespace recipe_list_writers_test {
namespace R = RecipeField;

// What the fake document writers were handed.
struct Written {
    int groupTag = 0;
    int itemType = 0;
    std::vector<wxString> names;
    std::vector<double> infusionTemps;  // of mash steps
    int records = 0;
    int recordType = 0;
    bool header = true;
};
Written g_written;

// Stands in for the document's table writer: each item's name, escaped as the document's
// writers escape every value.
void FakeTableWriter(BStream& stream, int groupTag, BData& table) {
    g_written.groupTag = groupTag;
    g_written.itemType = table.GetInt(Fid::TableType);
    g_written.names.clear();
    g_written.infusionTemps.clear();
    for (int handle : table.TableItems()) {
        const BData item(table.GetDb(), handle);
        const wxString name = item.GetName();
        g_written.names.push_back(name);
        if (item.GetSchemaId() == MashStepField::TypeId)
            g_written.infusionTemps.push_back(item.GetDouble(MashStepField::InfuseTemp));
        stream.WriteText("[");
        stream.WriteEscaped(name);
        stream.WriteText("]");
    }
}

void FakeRecordWriter(BData& record, BStream& stream, bool withHeader) {
    ++g_written.records;
    g_written.recordType = record.GetSchemaId();
    g_written.header = withHeader;
    stream.WriteText("<" + record.GetSchema()->GetName().Upper() + "/>");
}

class RecipeListWriters : public RecipeTextsTest {
protected:
    void SetUp() override {
        RecipeTextsTest::SetUp();
        g_written = Written();
        SetRecipeTableWriter(FakeTableWriter);
        SetRecipeRecordXmlWriter(FakeRecordWriter);
    }
    void TearDown() override {
        SetRecipeTableWriter(nullptr);
        SetRecipeRecordXmlWriter(nullptr);
        RecipeTextsTest::TearDown();
    }

    // The template expanded for the recipe, as the report preview and the BeerXML export do.
    static wxString Expand(BData& recipe, const std::string& text, int format) {
        wxMemoryInputStream input(text.data(), text.size());
        BStream in;
        in.AttachInput(&input, BStream::FormatText);
        BStream out;
        out.OpenString(format);
        EXPECT_TRUE(recipe.ExpandTemplate(in, out, true));
        return out.GetString();
    }

    // A recipe whose names hold markup, quotes and ampersands.
    BData MarkupRecipe(int type = RecipeType::AllGrain) {
        BData recipe = MakeRecipe(type, {});
        recipe.SetString(R::Name, "Tom's \"Best\" <Ale> & Co");
        LinkedOf(recipe, R::Style).SetString(StyleField::Name, "<img src=x onerror=alert(1)>");
        LinkedOf(recipe, R::Equipment).SetString(EquipmentField::Name, "Pot & \"Kettle\"");
        LinkedOf(recipe, R::Mash).SetString(MashField::Name, "Single <infusion>");
        Step(recipe, "Rest <one>", 0, 60, 152);
        Step(recipe, "Mash out & \"stir\"", 5, 10, 168);
        Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 3, GrainPhase::Mash);
        Hop(recipe, "Fuggle's <b>", 1, 5, HopUse::Boil, 60);
        Hop(recipe, "Saaz", 1, 3, HopUse::Boil, 10);
        return Recalculated(recipe);
    }
};

// Style, equipment and mash: the name in text and HTML (escaped there), the whole record through
// the BeerXML writer in XML, without a file header.
TEST_F(RecipeListWriters, ProfilesByFormat) {
    BData recipe = MarkupRecipe();
    const struct {
        const char* token;
        int format;
        const char* text;
        int recordType;
    } cases[] = {
        {"$style;", BStream::FormatHtml, "&lt;img src=x onerror=alert(1)&gt;;", 0},
        {"$style;", BStream::FormatText, "<img src=x onerror=alert(1)>;", 0},
        {"$style;", BStream::FormatXml, "<STYLE/>;", StyleField::TypeId},
        {"$equipment;", BStream::FormatHtml, "Pot &amp; &quot;Kettle&quot;;", 0},
        {"$equipment;", BStream::FormatText, "Pot & \"Kettle\";", 0},
        {"$equipment;", BStream::FormatXml, "<EQUIPMENT/>;", EquipmentField::TypeId},
        {"$mash;", BStream::FormatHtml, "Single &lt;infusion&gt;;", 0},
        {"$mash;", BStream::FormatText, "Single <infusion>;", 0},
        {"$mash;", BStream::FormatXml, "<MASH/>;", MashField::TypeId},
    };
    for (const auto& c : cases) {
        g_written = Written();
        EXPECT_EQ(Expand(recipe, c.token, c.format), c.text) << c.token << " " << c.format;
        EXPECT_EQ(g_written.records, c.recordType ? 1 : 0) << c.token << " " << c.format;
        EXPECT_EQ(g_written.recordType, c.recordType) << c.token;
        if (c.recordType) {
            EXPECT_FALSE(g_written.header) << c.token;
        }
    }
}

// Each ingredient list goes to the document's writer as a table of that record type in XML and
// of mixed ingredients otherwise, in brewing order, with the field id as the group tag.
TEST_F(RecipeListWriters, IngredientListsThroughTheTableWriter) {
    BData recipe = MarkupRecipe();
    const size_t blocks = db.BlockCount();
    const struct {
        const char* token;
        int format;
        int tag, itemType;
        std::vector<wxString> names;
    } cases[] = {
        {"$hops", BStream::FormatHtml, R::HopsList, 7405, {"Fuggle's <b>", "Saaz"}},
        {"$hops", BStream::FormatXml, R::HopsList, HopsField::TypeId, {"Fuggle's <b>", "Saaz"}},
        {"$fermentables", BStream::FormatXml, R::FermentablesList, GrainField::TypeId, {"Pale"}},
        {"$fermentables", BStream::FormatText, R::FermentablesList, 7405, {"Pale"}},
        {"$mash_steps", BStream::FormatHtml, R::MashStepsList, MashStepField::TypeId, {"Rest <one>", "Mash out & \"stir\""}},
        {"$boil_ingredients", BStream::FormatHtml, R::BoilIngredients, 7405, {"Fuggle's <b>", "Saaz"}},
        {"$mash_ingredients", BStream::FormatXml, R::MashIngredients, 7405, {"Pale"}},
    };
    for (const auto& c : cases) {
        g_written = Written();
        Expand(recipe, c.token, c.format);
        EXPECT_EQ(g_written.groupTag, c.tag) << c.token << " " << c.format;
        EXPECT_EQ(g_written.itemType, c.itemType) << c.token << " " << c.format;
        EXPECT_EQ(g_written.names, c.names) << c.token << " " << c.format;
    }
    // Every temporary table is gone again.
    EXPECT_EQ(db.BlockCount(), blocks);
}

// The mash steps are written as the mash page shows them: a recipe whose grain bill changed since
// its last calculation, and whose steps hold stale infusion temperatures, is calculated first.
TEST_F(RecipeListWriters, MashStepsWrittenAsCalculated) {
    BData recipe = MarkupRecipe();
    BData pale(&db, RecipeIngredients(recipe).TableGetAt(0));
    ASSERT_EQ(pale.GetName(), "Pale");
    pale.SetDouble(GrainField::Amount, 240);
    BData steps(&db, LinkedOf(recipe, R::Mash).GetInt(MashField::Steps));
    for (int handle : steps.TableItems()) BData(&db, handle).SetDouble(MashStepField::InfuseTemp, 120);
    Expand(recipe, "$mash_steps", BStream::FormatText);
    recipe.GetDouble(R::Recalc);
    std::vector<double> calculated;
    for (int handle : steps.TableItems()) calculated.push_back(BData(&db, handle).GetDouble(MashStepField::InfuseTemp));
    EXPECT_NE(calculated.front(), 120);
    EXPECT_EQ(g_written.infusionTemps, calculated);
}

// Empty lists write nothing, not even a group element; so do the lists while no document has
// attached its writer, and the mash steps of a recipe without a mash.
TEST_F(RecipeListWriters, ListsThatWriteNothing) {
    BData allGrain = MarkupRecipe();
    BData extract = MarkupRecipe(RecipeType::Extract);
    const struct {
        BData* recipe;
        const char* token;
        bool attached;
    } cases[] = {
        {&allGrain, "$waters;", true},     {&allGrain, "$yeasts;", true},
        {&allGrain, "$steep_hops;", true}, {&allGrain, "$secondary_ingredients;", true},
        {&extract, "$mash_steps;", true},  {&extract, "$mash_ingredients;", true},
        {&allGrain, "$hops;", false},      {&allGrain, "$mash_steps;", false},
        {&allGrain, "$style;", false},
    };
    for (const auto& c : cases) {
        SetRecipeTableWriter(c.attached ? FakeTableWriter : nullptr);
        SetRecipeRecordXmlWriter(c.attached ? FakeRecordWriter : nullptr);
        g_written = Written();
        EXPECT_EQ(Expand(*c.recipe, c.token, BStream::FormatXml), ";") << c.token << " " << c.attached;
        EXPECT_EQ(g_written.groupTag, 0) << c.token;
    }
}

// Every dry hop is in the bottling list whatever its dry-hop phase, with misc additions and
// grains for bottling, by type text and name.
TEST_F(RecipeListWriters, BottlingListHoldsEveryDryHop) {
    BData recipe = MarkupRecipe();
    Hop(recipe, "Citra", 1, 12, HopUse::DryHop, 0).SetInt(HopsField::DryHopPhase, 1);
    Hop(recipe, "Amarillo", 1, 9, HopUse::DryHop, 0).SetInt(HopsField::DryHopPhase, 0);
    Recalculated(recipe);
    Expand(recipe, "$bottling_ingredients", BStream::FormatHtml);
    EXPECT_EQ(g_written.groupTag, R::BottlingIngredients);
    EXPECT_EQ(g_written.names, (std::vector<wxString>{"Amarillo", "Citra"}));
}

// In HTML a cell in the beer's colour; in text and XML the estimated colour as its value text,
// in the colour unit the brewer chose. The recipe's 10 lb of 3 SRM malt in 5 gallons give 5.1
// SRM (Morey), whose colour is entry 5 of the SRM table whatever the unit shown.
TEST_F(RecipeListWriters, ColourSwatchByFormatAndColourUnit) {
    BData recipe = MarkupRecipe();
    const char* cell = "<TABLE><TD BGCOLOR=\"#E0D050\"><FONT COLOR=\"#E0D050\"> Color </FONT></TD></TABLE>;";
    const struct {
        int colourUnit;
        int format;
        const char* text;
    } cases[] = {
        {Unit::SRM, BStream::FormatHtml, cell}, {Unit::SRM, BStream::FormatText, "5.1;"},
        {Unit::SRM, BStream::FormatXml, "5.1;"}, {Unit::EBC, BStream::FormatHtml, cell},
        {Unit::EBC, BStream::FormatText, "10.0;"}, {Unit::EBC, BStream::FormatXml, "10.0;"},
    };
    for (const auto& c : cases) {
        Corekit::GetOptions().SetInt(7530, c.colourUnit);
        EXPECT_EQ(Expand(recipe, "$color_swatch;", c.format), wxString(c.text)) << c.colourUnit << " " << c.format;
    }
    Corekit::GetOptions().SetDefault(7530);
}

// The recipe's own values in an HTML report are escaped; in a text report they stay as typed.
TEST_F(RecipeListWriters, RecordValuesEscapedOnlyInHtml) {
    BData recipe = MarkupRecipe();
    const std::string report = "$name / $style / $hops";
    EXPECT_EQ(Expand(recipe, report, BStream::FormatHtml),
              "Tom&#39;s &quot;Best&quot; &lt;Ale&gt; &amp; Co / &lt;img src=x onerror=alert(1)&gt; / "
              "[Fuggle&#39;s &lt;b&gt;][Saaz]");
    EXPECT_EQ(Expand(recipe, report, BStream::FormatText),
              "Tom's \"Best\" <Ale> & Co / <img src=x onerror=alert(1)> / [Fuggle's <b>][Saaz]");
}

// A kwmx text read back as the cloud client's peer reads it: the one recipe of its table.
BData ReadKwmx(BDb& db, const wxString& text) {
    const std::string bytes(text.utf8_str());
    XmlInput in(bytes);
    BData table(&db, db.NewTable(1, R::TypeId, L"Back", true, 16));
    wxString tag;
    EXPECT_TRUE(table.ReadTable(in.stream, tag));
    EXPECT_EQ(tag, "Recipes");
    EXPECT_EQ(table.TableSize(), 1);
    return BData(&db, table.TableGetAt(0));
}

// The cloud upload's text: the same on every read (the clock moving on included), read back
// into a recipe equal to the first, and no work table left behind. The recipe is one as a
// library load leaves it (its after-load fix-ups done).
TEST_F(RecipeListWriters, KwmxTextIsStableAndReadsBack) {
    BData recipe = ReadKwmx(db, MarkupRecipe().GetStringValue(R::Kwmx));
    const wxString first = recipe.GetStringValue(R::Kwmx);
    ASSERT_TRUE(first.StartsWith("<Recipes>")) << first.Left(200);
    const size_t blocks = db.BlockCount();
    testsupport::SetNowMs(testsupport::kTestNowMs + 86400000);
    EXPECT_EQ(recipe.GetStringValue(R::Kwmx), first);
    EXPECT_EQ(db.BlockCount(), blocks);

    BData back = ReadKwmx(db, first);
    EXPECT_TRUE(back.IsEqual(recipe));
    EXPECT_EQ(back.GetStringValue(R::Name), "Tom's \"Best\" <Ale> & Co");
    EXPECT_EQ(LinkedOf(back, R::Style).GetStringValue(StyleField::Name), "<img src=x onerror=alert(1)>");
}
}  // namespace
