// Writing a library table as an older fixed-block record file.
#include <vector>

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BStream.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "exchange/KWImporter.h"
#include "exchange/LegacyBytes.h"
#include "exchange/LegacyFields.h"
#include "recipe/RecipeSchema.h"

using namespace legacy;

namespace {
// The items of a folder that the format can hold, with their codes: the count written before
// them must be the number of items that follow, or the reader loses its place.
std::vector<std::pair<int, int>> WritableItems(const BData& table) {
    std::vector<std::pair<int, int>> items;
    for (int handle : table.TableItems()) {
        const BData item(table.GetDb(), handle);
        // Handles to invalid records, and kinds whose code is 0, are left out here so that
        // WriteFolder's count and loop see the same list.
        if (!item.IsValid()) continue;
        if (const int code = KWImporter::KindCode(item.GetSchemaId())) items.emplace_back(code, handle);
    }
    return items;
}
}  // namespace

// Builds the whole file in memory and writes it in one go. The result is false both for a table
// type that cannot stand at the top of a file and for a failed write.
bool KWImporter::ExportLegacy(BData& table, BStream& out, int tableType) {
    EnsureMap();
    LegacyWriter writer;
    const int code = KindCode(tableType);
    writer.Int32(code);
    const bool written = IsTopKind(code);
    if (written) WriteFolder(writer, table, code, true);
    out.WriteBytes(writer.Data().data(), writer.Data().size());
    // Flushed before the check below, so that an error in writing buffered bytes is seen as well.
    out.Flush();
    return written && !out.WriteFailed();
}

// Writes the layout ReadFolder reads; any change in order or width has to be made in both. A
// nested folder comes without a header because WriteRecord has already written its code and
// version.
void KWImporter::WriteFolder(LegacyWriter& out, const BData& table, int itemKind, bool withHeader) {
    if (withHeader) {
        // The reader skips these two numbers as eight bytes without looking at them.
        out.Int32(kFolderCode);
        out.Int32(1);
    }
    out.String(table.TGetName());
    // Any value other than 1 is written as 0.
    out.Int32(table.GetInt(Fid::TExpanded) == 1 ? 1 : 0);
    out.Int32(itemKind);
    // ReadFolder skips exactly this many bytes.
    out.Zeros(128);
    const auto items = WritableItems(table);
    out.Int32(static_cast<int32_t>(items.size()));
    for (const auto& [code, handle] : items) {
        out.Int32(code);
        // The code just written is repeated by WriteRecord except for recipes and notes, which
        // matches the way ReadFolder and ReadRecord take it.
        WriteRecord(out, BData(table.GetDb(), handle), code, code != kRecipeCode);
    }
}

// Writes the repeated code, the version, the fixed block and then whatever follows the block for
// this kind. Folders have no block and go back to WriteFolder.
void KWImporter::WriteRecord(LegacyWriter& out, const BData& record, int code, bool repeatCode) {
    if (repeatCode && code != kNotesCode) out.Int32(code);
    // Misc items are marked as version 2, so PrepareBlock does not treat them as version 1 blocks
    // when they are read.
    out.Int32(code == kMiscCode ? 2 : 1);
    if (code == kFolderCode) {
        WriteFolder(out, record, kRecipeCode, false);
        return;
    }
    // Starts as zeros, so a place that neither the map nor the rules fill reads back as 0.
    Block block(static_cast<size_t>(BlockSize(code, 2)), '\0');
    if (code == 659 && record.IsValid()) {
        // The older blocks hold the evaporation where the program keeps its rate: a copy is
        // written, so that the library record stays as it is.
        BData copy(record.GetDb(), record.Duplicate());
        copy.SetDouble(EquipmentField::EvapPercent, copy.GetDouble(EquipmentField::EvapRate));
        WriteMappedFields(code, copy, block);
        copy.Delete();
    } else {
        WriteMappedFields(code, record, block);
    }
    // Comes after the mapped fields because several rules overwrite a value the map has just
    // placed.
    WriteBlockRules(code, record, block);
    WriteModificationTime(record, block);  // last: no field the map places can overwrite it
    out.Bytes(block.data(), block.size());
    switch (code) {
        case kRecipeCode: WriteRecipeTail(out, record); break;
        case kNotesCode: out.String(record.GetStringValue(NotesField::Notes)); break;
        case 528: {
            const BData steps(record.GetDb(), record.GetLink(MashField::Steps));
            // Collected first because the count stands before the steps and must equal the number
            // written.
            std::vector<int> valid;
            for (int handle : steps.TableItems())
                if (BData(record.GetDb(), handle).IsValid()) valid.push_back(handle);
            out.Int32(static_cast<int32_t>(valid.size()));
            for (int handle : valid) WriteRecord(out, BData(record.GetDb(), handle), 527, true);
            break;
        }
        default: break;
    }
}

// Writes the parts in the order ReadRecipeBlock reads them. Notes and equipment are written
// without a condition, which holds only because WriteBlockRules sets both of their flags in the
// block.
void KWImporter::WriteRecipeTail(LegacyWriter& out, const BData& recipe) {
    BDb* db = recipe.GetDb();
    WriteFolder(out, BData(db, recipe.GetLink(RecipeField::Ingredients)), kIngredientFolderKind, true);
    WriteRecord(out, BData(db, recipe.GetLink(RecipeField::Style)), 206, true);
    WriteRecord(out, BData(db, recipe.GetLink(RecipeField::Mash)), 528, true);
    // Stays 0 if GetDate stores nothing.
    int64_t brewDate = 0;
    recipe.GetDate(RecipeField::BrewDate, brewDate);
    WriteTime(out, brewDate);
    out.String(recipe.GetStringValue(RecipeField::Notes));
    WriteRecord(out, BData(db, recipe.GetLink(RecipeField::Equipment)), 659, true);
}

// Fills the places that the map cannot, and sets the markers that make the matching Read method
// keep the stored values instead of putting in defaults.
void KWImporter::WriteBlockRules(int code, const BData& record, Block& block) const {
    switch (code) {
        case 204: {
            // ReadHopsBlock divides the price by this quantity, so 1 leaves the price unchanged.
            PutNumber(block, HopsPriceQuantity, 1.0, kNaturalDouble);
            // The block has one amount: a hop in a recipe gives its amount, any other its
            // inventory, with a boil time of -1 to tell it apart.
            if (record.GetInt(HopsField::InRecipe) != 0) {
                if (record.GetDouble(HopsField::BoilTime) < 0) PutNumber(block, HopsField::BoilTime, 0, kNaturalDouble);
                PutNumber(block, HopsField::Amount, record.GetDouble(HopsField::Amount), kNaturalDouble);
            } else {
                PutNumber(block, HopsField::BoilTime, -1.0, kNaturalDouble);
                PutNumber(block, HopsField::Amount, record.GetDouble(HopsField::Inventory), kNaturalDouble);
            }
            // Only the flag of the current use is set; the others keep the zero they have in the
            // block.
            for (const auto& [use, flag] : kHopUseFlags)
                if (record.GetInt(HopsField::Use) == use) PutNumber(block, flag, 1, kNaturalByte);
            break;
        }
        case 205: {
            PutNumber(block, GrainSixteen, 16.0, kNaturalDouble);
            // The price is stored per ounce in both generations: written as it is.
            PutNumber(block, GrainField::Price, record.GetDouble(GrainField::Price), kNaturalDouble);
            // ReadGrainBlock keeps the price for this marker; with the zero of an empty block it
            // would put in a default.
            PutNumber(block, GrainPriceMarker, 1, kNaturalInt);
            PutNumber(block, GrainLateBoilWhole, record.GetDouble(GrainField::LateBoilMinutes), kNaturalInt);
            const bool inRecipe = record.GetInt(GrainField::InRecipe) != 0;
            // Tells which quantity the amount below is: 0 for the amount in a recipe, 1 for the
            // inventory.
            PutNumber(block, GrainAmountIsInventory, inRecipe ? 0 : 1, kNaturalByte);
            PutNumber(block, GrainField::Amount,
                      record.GetDouble(inRecipe ? GrainField::Amount : GrainField::Inventory), kNaturalDouble);
            const double bitterness = record.GetDouble(GrainField::IbuGalPerLb);
            // Bitterness is expressed as a hop addition: 60 minutes, alpha 8, and the ounces
            // worked out from the value. For zero bitterness these places are left untouched.
            if (!IsZero(bitterness)) {
                PutNumber(block, GrainHopMinutes, 60.0, kNaturalDouble);
                PutNumber(block, GrainHopSixteen, 16.0, kNaturalDouble);
                PutNumber(block, GrainHopAlpha, 8.0, kNaturalDouble);
                PutNumber(block, GrainHopMarker, 60, kNaturalInt);
                PutNumber(block, GrainHopOunces, HopAmountForBitterness(bitterness), kNaturalDouble);
            }
            break;
        }
        case 206: {
            wxString letter;
            record.ToString(StyleField::Letter, letter, 0);
            // A letter of one space means there is none and is stored as empty text.
            PutText(block, StyleLetterText, letter == " " ? wxString() : letter);
            long number = 0;
            // The category is text in the record but a number in the block: " 12 " gives 12, while
            // "12A" is no number and gives 0.
            if (!record.GetStringValue(StyleField::CategoryNumber).Strip(wxString::both).ToLong(&number)) number = 0;
            PutNumber(block, StyleCategoryNumber, static_cast<double>(number), kNaturalInt);
            break;
        }
        case 208:
            PutNumber(block, YeastOne, 1.0, kNaturalDouble);
            // The block has room for one attenuation, so a range of 73 to 77 is stored as 75, and
            // ReadYeastBlock spreads it by 2 each way again.
            PutNumber(block, YeastField::MinAttenuation,
                      (record.GetDouble(YeastField::MinAttenuation) + record.GetDouble(YeastField::MaxAttenuation)) / 2,
                      kNaturalDouble);
            break;
        case kRecipeCode: {
            PutNumber(block, RecipeEstimatedColour, record.GetDouble(RecipeField::EstColor), kNaturalDouble);
            // Both flags promise data after the block, and WriteRecipeTail must deliver it;
            // otherwise the reader would take the next bytes for notes or equipment.
            PutNumber(block, RecipeNotesFollow, kFollows, kNaturalInt);
            PutNumber(block, RecipeEquipmentFollows, kFollows, kNaturalInt);
            const int carbonation = record.GetInt(RecipeField::CarbonationType);
            if (carbonation > 0) PutNumber(block, RecipeField::CarbonationType, carbonation + 2, kNaturalInt);
            // Stored in sevens of days: 28 becomes 4.
            PutNumber(block, RecipeField::AgeDays, record.GetDouble(RecipeField::AgeDays) / 7, kNaturalDouble);
            break;
        }
        case kMiscCode: {
            // Keeps ReadMiscBlock from replacing the price with one chosen by unit.
            PutNumber(block, MiscPriceMarker, 1, kNaturalInt);
            wxString units;
            record.ToString(MiscField::Units, units, 0);
            PutNumber(block, MiscUnitIsWeight, GetUnitClass(UnitFromText(units)) == UnitClass::Weight ? 1 : 0,
                      kNaturalInt);
            break;
        }
        // Keeps ReadEquipmentBlock from setting the cooling loss to 4.
        case 659: PutNumber(block, EquipmentOne, 1, kNaturalByte); break;
        default: break;
    }
}
