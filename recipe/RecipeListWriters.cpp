#include "recipe/RecipeListWriters.h"

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/FieldIds.h"
#include "recipe/PhaseTables.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/TemporaryTable.h"

namespace R = RecipeField;

namespace {
RecipeTableWriter g_tableWriter = nullptr;
RecipeRecordXmlWriter g_recordWriter = nullptr;

constexpr int kMixedIngredients = 7405;  // the item type of a list of several ingredient types
constexpr int kKwmxTableId = 123;

// The record type each ingredient list holds.
int ListRecordType(int fieldId) {
    switch (fieldId) {
        case R::HopsList: return HopsField::TypeId;
        case R::FermentablesList: return GrainField::TypeId;
        case R::MiscsList: return MiscField::Type;
        case R::WatersList: return WaterField::Type;
        case R::YeastsList: return YeastField::TypeId;
        default: return 0;
    }
}

// The linked profile and its name field, for style, equipment and mash.
struct LinkedProfile {
    int link;
    int nameField;
};
LinkedProfile ProfileOf(int fieldId) {
    switch (fieldId) {
        case R::StyleList: return {R::Style, R::StyleName};
        case R::EquipmentList: return {R::Equipment, R::EquipmentName};
        case R::MashList: return {R::Mash, R::MashName};
        default: return {0, 0};
    }
}

// A list with items goes to the document's table writer; an empty one writes nothing, not even
// its group element.
void WriteTable(BStream& stream, int groupTagId, BData& table) {
    if (g_tableWriter && table.IsTable() && table.TableSize() > 0) g_tableWriter(stream, groupTagId, table);
}

// Text in the stream's own form: escaped in HTML (record values from other people's files must
// not become markup), as it is in text.
void WriteValue(BStream& stream, const wxString& text) {
    if (stream.GetFormat() == BStream::FormatHtml)
        stream.WriteEscaped(text);
    else
        stream.WriteText(text);
}

void WriteIngredientList(BStream& stream, BData& recipe, int fieldId) {
    const int recordType = ListRecordType(fieldId);
    const int tableType = stream.GetFormat() == BStream::FormatXml ? recordType : kMixedIngredients;
    TemporaryTable list(recipe.GetDb(), MakeTypeIngredientTable(recipe, recordType, tableType));
    WriteTable(stream, fieldId, list.Table());
}

void WriteProfile(BStream& stream, BData& recipe, int fieldId) {
    const LinkedProfile profile = ProfileOf(fieldId);
    if (stream.GetFormat() != BStream::FormatXml) {
        WriteValue(stream, recipe.GetStringValue(profile.nameField));
        return;
    }
    BData record(recipe.GetDb(), recipe.GetLink(profile.link));
    if (g_recordWriter && record.IsValid()) g_recordWriter(record, stream, false);
}

void WriteMashSteps(BStream& stream, BData& recipe) {
    if (!RecipeTypeHasMash(recipe.GetInt(R::Type))) return;
    // The steps' stored figures are those of the last calculation: the recipe's pass gives the
    // mash its grain weight and tun first, as the mash page has them.
    recipe.GetDouble(R::Recalc);
    BData mash(recipe.GetDb(), recipe.GetLink(R::Mash));
    if (!mash.IsValid()) return;
    BData steps(recipe.GetDb(), mash.GetInt(MashField::Steps));
    WriteTable(stream, R::MashStepsList, steps);
}

void WriteColorSwatch(BStream& stream, BData& recipe) {
    if (stream.GetFormat() != BStream::FormatHtml) {
        // The estimated colour as its value text: the display unit and its decimals.
        wxString colour;
        recipe.ToString(R::EstColor, colour, 0);
        stream.WriteText(colour);
        return;
    }
    // Our own colour text ("#RRGGBB"), so the cell needs no escaping.
    const wxString colour = recipe.GetStringValue(R::RgbColor);
    stream.WriteText("<TABLE><TD BGCOLOR=\"" + colour + "\"><FONT COLOR=\"" + colour +
                     "\"> Color </FONT></TD></TABLE>");
}
}  // namespace

void SetRecipeTableWriter(RecipeTableWriter writer) { g_tableWriter = writer; }
void SetRecipeRecordXmlWriter(RecipeRecordXmlWriter writer) { g_recordWriter = writer; }

void WriteRecipeListField(BStream& stream, BData& recipe, int fieldId) {
    switch (fieldId) {
        case R::HopsList:
        case R::FermentablesList:
        case R::MiscsList:
        case R::WatersList:
        case R::YeastsList: WriteIngredientList(stream, recipe, fieldId); break;
        case R::StyleList:
        case R::EquipmentList:
        case R::MashList: WriteProfile(stream, recipe, fieldId); break;
        case R::MashStepsList: WriteMashSteps(stream, recipe); break;
        case R::ColorSwatchList: WriteColorSwatch(stream, recipe); break;
        default: break;
    }
}

void WritePhaseListField(BStream& stream, BData& recipe, int fieldId) {
    TemporaryTable list(recipe.GetDb(), MakePhaseIngredientTable(recipe, fieldId));
    WriteTable(stream, fieldId, list.Table());
}

void GetRecipeKwmxText(BData& recipe, wxString& out) {
    out.clear();
    TemporaryTable recipes(recipe.GetDb(), kKwmxTableId, R::TypeId, "Recipes");
    recipes.Table().TableAddItem(recipe.GetId());
    // The work table is stamped when the recipe goes in; with the recipe's own stamp instead the
    // text changes only when the recipe does.
    int64_t modified = 0;
    recipe.GetDate(Fid::Mod, modified);
    recipes.Table().SetDate(Fid::Mod, modified);
    BStream stream;
    stream.OpenString(BStream::FormatXml);
    if (recipes.Table().WriteTable(stream)) out = stream.GetString();
}
