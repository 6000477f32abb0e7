// Reading an older fixed-block record file into a folder. Every count, length and depth read
// from the file is checked against the bytes left before it is used.
#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BStream.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "exchange/KWImporter.h"
#include "exchange/LegacyBytes.h"
#include "exchange/LegacyFields.h"
#include "recipe/RecipeSchema.h"

using namespace legacy;

namespace {
// The least an item of a folder takes: its code and version.
constexpr size_t kSmallestItem = 8;
constexpr int kNaturalSeconds = 4;

// Reads in pieces of 65,536 bytes until Read gives 0. A stream that is closed or not in read mode
// gives an empty string, which ImportLegacy then rejects because no code can be read from it.
std::string ReadWholeStream(BStream& in) {
    std::string bytes;
    if (!in.IsOpen() || in.GetMode() != BStream::ModeRead) return bytes;
    char chunk[1 << 16];
    for (size_t count; (count = in.Read(chunk, sizeof chunk)) > 0;) bytes.append(chunk, count);
    return bytes;
}

// Gives -1 when the block is too short to hold eight bytes at the offset; ReadRecord passes that
// value on as it is.
int64_t ModificationTime(const std::string& block) {
    LegacyReader reader(block);
    int64_t seconds = -1;
    if (!reader.Skip(kModificationTimeOffset) || !reader.Int64(seconds)) return -1;
    return seconds;
}

// The type of the source field decides whether the value travels as an integer or a double.
void CopyValue(BData& record, int to, int from) {
    if (record.GetFieldType(from) == FieldInt)
        record.SetInt(to, record.GetInt(from));
    else
        record.SetDouble(to, record.GetDouble(from));
}
}  // namespace

// Takes the leading code as the kind of record the whole file holds and fills target through
// ReadFolder at depth 0. A false result can leave target partly filled, since records are added as
// they are read.
bool KWImporter::ImportLegacy(BData& target, BStream& in) {
    EnsureMap();
    const std::string bytes = ReadWholeStream(in);
    LegacyReader reader(bytes);
    int32_t code = 0;
    if (!reader.Int32(code) || !IsTopKind(code)) {
        CorekitError(GetResourceString(Corekit::GetResource(), kNotImportableText).wc_str(), in.GetPath().wc_str());
        return false;
    }
    return ReadFolder(reader, target, code, true, 0);
}

// Reads the name, the expanded flag, the item kind, 128 skipped bytes and the count, then the
// items, in the order WriteFolder writes them. An ingredient folder keeps the table type it has;
// for other kinds an unknown code ends the read.
bool KWImporter::ReadFolder(LegacyReader& in, BData& table, int kind, bool withHeader, int depth) {
    // Depth grows by one for each nested folder and for the ingredients of each recipe, so this
    // limit bounds the recursion whatever the file says.
    if (depth > kMaxFolderDepth) return false;
    // These eight bytes are the folder code and version. A nested folder has had them read by
    // ReadRecord already, so it comes here without a header.
    if (withHeader && !in.Skip(8)) return false;
    wxString name;
    if (!in.String(name)) return false;
    table.SetString(Fid::TableName, name);
    if (kind != kIngredientFolderKind) {
        const int type = RecordTypeOf(kind);
        if (type == 0) return false;
        table.SetInt(Fid::TableType, type);
    }
    int32_t expanded = 0, itemKind = 0, count = 0;
    if (!in.Int32(expanded) || !in.Int32(itemKind) || !in.Skip(128) || !in.Int32(count)) return false;
    if (expanded != 0) table.SetInt(Fid::TExpanded, 1);
    // With 80 bytes left at most 10 items are believed. Dividing the bytes left, rather than
    // multiplying the count, keeps the test free of overflow.
    if (count < 0 || static_cast<size_t>(count) > in.Left() / kSmallestItem) return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t code = 0;
        // A recipe's code stands once before its version, while other items repeat it; ReadRecord
        // itself leaves out the repeat for notes. The first item that fails ends the folder,
        // because the start of the next one is then unknown.
        if (!in.Int32(code) || ReadRecord(in, table, code, code != kRecipeCode, true, depth) == 0) return false;
    }
    table.Touch();
    return true;
}

// Reads one item from its repeated code or version onwards and returns the handle of the new
// record, or 0 on failure. With add set the record goes into table; without it the table only
// supplies the database, and the caller must delete the record returned.
int KWImporter::ReadRecord(LegacyReader& in, BData& table, int code, bool repeatCode, bool add, int depth,
                           bool expectCode) {
    if (repeatCode && code != kNotesCode) {
        int32_t repeated = 0;
        // Without expectCode the second code replaces the first. With it the two must agree, as
        // for mash steps and the records linked to a recipe.
        if (!in.Int32(repeated) || (expectCode && repeated != code)) return 0;
        code = repeated;
    }
    int32_t version = 0;
    if (!in.Int32(version)) return 0;
    BDb* db = table.GetDb();
    if (code == kFolderCode) {
        // A folder is accepted only as an item of a table, so a linked style, mash or equipment
        // cannot turn out to be one.
        if (!add) return 0;
        BData folder(db, db->NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
        const bool read = ReadFolder(in, folder, kRecipeCode, false, depth + 1);
        // The folder is added even after a failed read, which keeps the items it already holds.
        // The 0 returned still stops the folder above.
        table.TableAddItem(folder.GetId());
        return read ? folder.GetId() : 0;
    }
    const int type = RecordTypeOf(code);
    std::string_view bytes;
    if (type == 0 || !db->HasSchema(type) || !in.Take(static_cast<size_t>(BlockSize(code, version)), bytes)) return 0;
    Block block(bytes);
    // Must come before the mapped fields are read, since it changes the bytes they are taken from.
    PrepareBlock(code, version, block);
    BData record(db, db->NewRecordById(type));
    ReadMappedFields(code, record, block);
    record.SetDateFromTime(Fid::Mod, ModificationTime(block));
    // Runs after the mapping because the rules correct values already in the record, and may go on
    // to read data that follows the block.
    const bool read = ReadBlockRules(in, code, record, block, depth);
    if (add) {
        // What was read stays in the folder even when the rest fails: the caller decides.
        table.TableAddItem(record.GetId());
    } else if (!read) {
        // No folder holds this record and the caller gets no handle to it, so it is removed here.
        record.Delete();
        return 0;
    }
    return read ? record.GetId() : 0;
}

// Adjusts the raw block so that the later steps need not know its version. Version 1 misc blocks
// have the number at the amount's place copied to a second place.
void KWImporter::PrepareBlock(int code, int version, Block& block) const {
    if (code == kMiscCode && version == 1)
        PutNumber(block, MiscOldAmount, GetNumber(block, MiscField::Amount, kNaturalDouble), kNaturalDouble);
    // With price and quantity both zero, each becomes 1, so ReadHopsBlock works out 1 / 1 = 1
    // instead of a price of 0.
    if (code == 204 && GetNumber(block, HopsField::Price, kNaturalDouble) == 0 &&
        GetNumber(block, HopsPriceQuantity, kNaturalDouble) == 0) {
        PutNumber(block, HopsField::Price, 1.0, kNaturalDouble);
        PutNumber(block, HopsPriceQuantity, 1.0, kNaturalDouble);
    }
}

// Applies what the field map cannot express. Only mash, recipe and notes read on past their block
// and can fail; the other cases just correct the record.
bool KWImporter::ReadBlockRules(LegacyReader& in, int code, BData& record, const Block& block, int depth) {
    switch (code) {
        case 204: ReadHopsBlock(record, block); return true;
        case 205: ReadGrainBlock(record, block); return true;
        case 206: ReadStyleBlock(record, block); return true;
        case 208: ReadYeastBlock(record, block); return true;
        case 343: ReadMiscBlock(record, block); return true;
        case 659: ReadEquipmentBlock(record, block); return true;
        case 528: return ReadMashBlock(in, record, block, depth);
        case kRecipeCode: return ReadRecipeBlock(in, record, block, depth);
        case kNotesCode: {
            wxString text;
            if (!in.String(text)) return false;
            record.SetString(NotesField::Notes, text);
            return true;
        }
        default: return true;
    }
}

void KWImporter::ReadHopsBlock(BData& hop, const Block& block) const {
    const double quantity = GetNumber(block, HopsPriceQuantity, kNaturalDouble);
    // The block holds a price for a quantity: 3 for 2 gives 1.5. The small divisor stands in for a
    // quantity of zero and avoids a division by zero.
    hop.SetDouble(HopsField::Price,
                  GetNumber(block, HopsField::Price, kNaturalDouble) / (quantity == 0 ? 1e-4 : quantity));
    hop.SetInt(HopsField::Use, 0);
    // Use stays 0 when no flag is set; when several are set, the last one in the table wins.
    for (const auto& [use, flag] : kHopUseFlags)
        if (GetNumber(block, flag, kNaturalByte) != 0) hop.SetInt(HopsField::Use, use);
    // WriteBlockRules stores -1 for a hop outside a recipe, which becomes 0 here.
    if (hop.GetDouble(HopsField::BoilTime) < 0) hop.SetDouble(HopsField::BoilTime, 0);
}

void KWImporter::ReadGrainBlock(BData& grain, const Block& block) const {
    grain.SetDouble(GrainField::LateBoilMinutes, GetNumber(block, GrainLateBoilWhole, kNaturalInt));
    grain.SetDouble(GrainField::Price, GetNumber(block, GrainField::Price, kNaturalDouble));
    grain.SetDouble(GrainField::IbuGalPerLb, BitternessFromBlock(block));
    // Prices are per ounce, so 0.078125 comes to 1.25 a pound, and the 0.1875 used for extracts
    // below comes to 3.
    if (grain.GetDouble(GrainField::Price) == 0) grain.SetDouble(GrainField::Price, 0.078125);
    const int type = grain.GetInt(GrainField::Type);
    // Honey stored as an extract with exactly this yield and colour becomes a sugar. The price
    // step below reads the type again, so such honey counts as a sugar there and not as an
    // extract.
    if (type == GrainType::Extract && grain.GetStringValue(GrainField::Name) == "Honey" &&
        grain.GetDouble(GrainField::Yield) == 75 && grain.GetDouble(GrainField::Colour) == 1)
        grain.SetInt(GrainField::Type, GrainType::Sugar);
    const bool mashed = grain.GetInt(GrainField::RecommendMash) != 0;
    const double hopMarker = GetNumber(block, GrainHopMarker, kNaturalInt);
    // Here a substitute is set even if one is present, while the next test only fills an empty
    // one. WriteBlockRules writes the marker as 60 when there is bitterness, which keeps its
    // blocks out of this branch.
    if (grain.GetInt(GrainField::Type) == GrainType::Grain && mashed && hopMarker != 0 && hopMarker != 60)
        SetExtractSubstitute(grain);
    if (grain.GetStringValue(GrainField::ExtractSubstitute).empty() && mashed) SetExtractSubstitute(grain);
    const double priceMarker = GetNumber(block, GrainPriceMarker, kNaturalInt);
    // Any other marker means the stored price is not used and a default for the type replaces it.
    // WriteBlockRules writes 1, so the prices it writes survive.
    if (priceMarker != 1 && priceMarker != 65536) {
        const int now = grain.GetInt(GrainField::Type);
        const bool extract = now == GrainType::Extract || now == GrainType::DryExtract;
        grain.SetDouble(GrainField::Price, extract ? 0.1875 : 0.078125);
    }
}

void KWImporter::ReadStyleBlock(BData& style, const Block& block) const {
    style.SetString(StyleField::CategoryNumber,
                    wxString::Format("%d", static_cast<int>(GetNumber(block, StyleCategoryNumber, kNaturalInt))));
    style.FromString(StyleField::Letter, GetText(block, StyleLetterText), 0);
    const wxString guide = style.GetStringValue(StyleField::Guide);
    // Tells a bare number, with or without a sign, from a real guide name: "2004" or "-1" is
    // replaced, "BJCP 2004" is kept, and a lone sign is kept because no digit follows it.
    size_t digits = guide.StartsWith("-") || guide.StartsWith("+") ? 1 : 0;
    const bool number = digits < guide.size() && guide.find_first_not_of("0123456789", digits) == wxString::npos;
    if (guide.empty() || number) style.SetString(StyleField::Guide, "BJCP 2008");
}

void KWImporter::ReadYeastBlock(BData& yeast, const Block& block) const {
    // The older blocks hold one attenuation: the range is read around it.
    const double mean = yeast.GetDouble(YeastField::MinAttenuation);
    // A stored 75 becomes 73 to 77. WriteBlockRules stores the middle of the range, so a range of
    // 70 to 80 also comes back as 73 to 77.
    yeast.SetDouble(YeastField::MinAttenuation, mean - 2);
    yeast.SetDouble(YeastField::MaxAttenuation, mean + 2);
    const double secondary = GetNumber(block, YeastField::AddToSecondary, kNaturalByte);
    // The raw byte is tested, not the record: anything other than 0 or 1 counts as not set.
    if (secondary > 1 || secondary < 0) yeast.SetInt(YeastField::AddToSecondary, 0);
    if (yeast.GetInt(YeastField::TimesCultured) < 0) yeast.SetInt(YeastField::TimesCultured, 0);
    // A culture date of zero means none was stored, so the culturing fields start afresh with the
    // current time and one package.
    if (GetNumber(block, YeastField::CultureDate, kNaturalSeconds) == 0) {
        yeast.SetInt(YeastField::TimesCultured, 0);
        yeast.SetInt(YeastField::MaxReuse, 5);
        yeast.SetDate(YeastField::CultureDate, NowMs());
        yeast.SetDouble(YeastField::Packages, 1);
    }
    if (yeast.GetDouble(YeastField::Price) == 0) yeast.SetDouble(YeastField::Price, 6);
    // The block's own cell count gives way to a fixed one for each form; a form not listed keeps
    // what was mapped.
    switch (yeast.GetInt(YeastField::Form)) {
        case YeastForm::Dry: yeast.SetDouble(YeastField::CellsPerPackage, 200); break;
        case YeastForm::Slant: yeast.SetDouble(YeastField::CellsPerPackage, 0.1); break;
        case YeastForm::Liquid:
        case YeastForm::Culture: yeast.SetDouble(YeastField::CellsPerPackage, 100); break;
        default: break;
    }
}

void KWImporter::ReadMiscBlock(BData& misc, const Block& block) const {
    // A nonzero marker means the stored price counts. WriteBlockRules sets it to 1; without it the
    // price is chosen from the unit number, so unit 7 gives 0.25, unit 14 gives 0.1 and unit 0
    // gives 1.
    if (GetNumber(block, MiscPriceMarker, kNaturalInt) != 0) return;
    const double units = GetNumber(block, MiscField::Units, kNaturalInt);
    double price = 1;
    if (units == 3 || units == 7 || units == 8) price = 0.25;
    if (units == 2 || units == 14) price = 0.1;
    misc.SetDouble(MiscField::Price, price);
}

void KWImporter::ReadEquipmentBlock(BData& equipment, const Block& block) const {
    // Turns a percentage of the boil size into an amount: 10 percent of 640 gives 64. Both fields
    // must have been mapped already.
    equipment.SetDouble(EquipmentField::BoilOff, equipment.GetDouble(EquipmentField::EvapPercent) / 100 *
                                                     equipment.GetDouble(EquipmentField::BoilSize));
    equipment.SetInt(EquipmentField::BoilOffHourly, 1);
    if (equipment.GetDouble(EquipmentField::HopUtilization) < 0) equipment.SetDouble(EquipmentField::HopUtilization, 0);
    // WriteBlockRules sets this byte to 1, so the cooling loss it writes is kept.
    if (GetNumber(block, EquipmentOne, kNaturalByte) == 0) equipment.SetDouble(EquipmentField::CoolingLossPct, 4);
}

bool KWImporter::ReadMashBlock(LegacyReader& in, BData& mash, const Block&, int depth) {
    // Only when both values are zero is the tun taken as not described; a single zero is left
    // alone.
    if (mash.GetDouble(MashField::TunSpecificHeat) == 0 && mash.GetDouble(MashField::TunVolume) == 0) {
        mash.SetDouble(MashField::TunSpecificHeat, 0.12);
        mash.SetDouble(MashField::TunVolume, 640);
        mash.SetInt(MashField::EquipAdjust, 0);
    }
    if (mash.GetDouble(MashField::TunTemp) == 0) mash.SetDouble(MashField::TunTemp, mash.GetDouble(MashField::GrainTemp));
    if (mash.GetDouble(MashField::BatchSpargePct) <= 0) mash.SetDouble(MashField::BatchSpargePct, 100);
    if (mash.GetDouble(MashField::DecoctionTemp) <= 0) mash.SetDouble(MashField::DecoctionTemp, 212);
    int32_t count = 0;
    // The count follows the block and gets the same bound as a folder's, before any step is read.
    if (!in.Int32(count) || count < 0 || static_cast<size_t>(count) > in.Left() / kSmallestItem) return false;
    BData steps(mash.GetDb(), mash.GetLink(MashField::Steps));
    if (!steps.IsTable()) return false;
    // Steps go straight into the mash's own table, and one with another code ends the read. Steps
    // added before that stay in the table.
    for (int32_t i = 0; i < count; ++i)
        if (ReadRecord(in, steps, 527, true, true, depth, true) == 0) return false;
    wxString recalculated;
    // The text is thrown away: the field is read for the recalculation, which needs the steps in
    // place.
    mash.ToString(MashField::Recalc, recalculated, 0);
    return true;
}

// Reads into a temporary record, copies it over the one the owner links to and deletes the
// temporary. If the link leads to no valid record the data is dropped, but its bytes are still
// consumed, so the reader stays in step.
bool KWImporter::ReadLinkedRecord(LegacyReader& in, BData& owner, int linkField, int code, int depth) {
    const int read = ReadRecord(in, owner, code, true, false, depth, true);
    if (read == 0) return false;
    BData linked(owner.GetDb(), owner.GetLink(linkField));
    if (linked.IsValid()) linked.CopyFrom(read);
    BData(owner.GetDb(), read).Delete();
    return true;
}

// Reads what follows a recipe's block: ingredients, style, mash, brew date, then notes and
// equipment if the block announces them. WriteRecipeTail writes the same order, and the two must
// change together.
bool KWImporter::ReadRecipeBlock(LegacyReader& in, BData& recipe, const Block& block, int depth) {
    // Kept aside and put back near the end, so that the values from the recipe's block win over
    // whatever the steps between do to them.
    const double efficiency = recipe.GetDouble(RecipeField::Efficiency);
    const double boilSize = recipe.GetDouble(RecipeField::BoilSize);
    // The block counts in sevens of days: a stored 4 becomes 28, and WriteBlockRules divides by 7
    // again.
    recipe.SetDouble(RecipeField::AgeDays, recipe.GetDouble(RecipeField::AgeDays) * 7);
    const int carbonation = recipe.GetInt(RecipeField::CarbonationType);
    if (carbonation > 0) {
        if (carbonation == 1) {
            recipe.SetDouble(RecipeField::CarbRate, 0.714);
            recipe.SetString(RecipeField::PrimingSugarName,
                             GetResourceString(Corekit::GetResource(), kPrimingSugarText));
        }
        recipe.SetInt(RecipeField::CarbonationType, carbonation - 1);
    }
    BData ingredients(recipe.GetDb(), recipe.GetLink(RecipeField::Ingredients));
    // A folder that cannot be followed leaves the bytes after it meaningless: the read ends.
    if (!ingredients.IsTable() || !ReadFolder(in, ingredients, kIngredientFolderKind, true, depth + 1)) return false;
    if (!ReadLinkedRecord(in, recipe, RecipeField::Style, 206, depth) ||
        !ReadLinkedRecord(in, recipe, RecipeField::Mash, 528, depth))
        return false;
    int64_t brewDate = -1;
    if (!in.Int64(brewDate)) return false;
    ReadTime(recipe, RecipeField::BrewDate, brewDate);
    // The text inside the block is only the fallback; when the flag is set, the string after the
    // brew date replaces it.
    wxString notes = GetText(block, RecipeNotesText);
    if (GetNumber(block, RecipeNotesFollow, kNaturalInt) != 0 && !in.String(notes)) return false;
    recipe.SetString(RecipeField::Notes, notes);
    if (GetNumber(block, RecipeEquipmentFollows, kNaturalInt) != 0 &&
        !ReadLinkedRecord(in, recipe, RecipeField::Equipment, 659, depth))
        return false;
    // Measured values that are zero or negative count as not measured and take the estimated or
    // planned ones.
    if (recipe.GetDouble(RecipeField::Og) <= 0) recipe.SetDouble(RecipeField::Og, recipe.GetDouble(RecipeField::EstOg));
    if (recipe.GetDouble(RecipeField::MeasuredVolume) <= 0)
        recipe.SetDouble(RecipeField::MeasuredVolume, recipe.GetDouble(RecipeField::BatchSize));
    if (recipe.GetDouble(RecipeField::BoilGravMeasured) <= 0)
        recipe.SetDouble(RecipeField::BoilGravMeasured, recipe.GetDouble(RecipeField::PreBoilOg));
    recipe.SetDouble(RecipeField::Efficiency, efficiency);
    recipe.SetDouble(RecipeField::BoilSize, boilSize);
    // The block's single temperature for each stage serves as its end temperature too, so every
    // stage starts out flat.
    CopyValue(recipe, RecipeField::AgeEndTemp, RecipeField::AgeTemp);
    CopyValue(recipe, RecipeField::PrimaryEndTemp, RecipeField::PrimaryTemp);
    CopyValue(recipe, RecipeField::SecondaryEndTemp, RecipeField::SecondaryTemp);
    CopyValue(recipe, RecipeField::TertiaryEndTemp, RecipeField::TertiaryTemp);
    // Reading the computed fields runs the recalculation.
    recipe.GetDouble(RecipeField::CoolLoss);
    wxString recalculated;
    recipe.ToString(RecipeField::Recalc, recalculated, 0);
    recipe.GetDouble(RecipeField::CoolPct);
    return true;
}
