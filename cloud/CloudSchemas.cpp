/*
 * Defines the record types of the cloud list and derives an entry's colour text and icon.
 * CreateCloudSchemas builds the types one after another; the entry type is the centre, with stored
 * summary fields, fields read through its linked recipe, and computed texts made by the small
 * functions above it. One colour field holds either an SRM value or, from 1000 up, a swatch code.
 * CloudColorText and CloudEntryIcon both split it at that bound and in bands of 100, so a change
 * to the coding has to be made in both.
 */
#include "cloud/CloudSchemas.h"

#include <vector>

#include "brewing/DeclaredTemplates.h"
#include "brewing/OptionIds.h"
#include "brewing/ProfileTypeSupport.h"
#include "brewing/RecordTypeText.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudWebPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace C = CloudField;
namespace S = CloudSchemaField;

constexpr int kFolderIcon = 7372;
constexpr int kFirstSwatchIcon = 9752;  // one per 100 of a swatch code
constexpr int kFirstSrmIcon = 9770;     // one per 2 SRM below 30
// Colours below 30 reach 9770 + 14 = 9784 at most, so this icon directly follows theirs and takes
// 30 SRM and above.
constexpr int kDarkestIcon = 9785;
constexpr double kSwatchBase = 1000;
constexpr int kTextWidth = 27;

// Recipe fields an entry reads through its linked recipe.
const int kIndirectFields[] = {7178, 7200, 7201, 7202, 7186, 7187, 8297, 7209, 7213, 7214, 7216,
                               7217, 7275, 9717, 9369, 7304, 7340, 7334, 9440, 9441, 9703};

// The columns a user can pick, shared by the entries and the search results; 0-terminated.
const int kPickable[] = {7174, 8711, 8712, 7218, 7193, 7175, 8713, 7195, 7180, 7181, 7203, 9787, 7220,
                         8511, 8454, 7319, 7219, 7302, 7197, 7196, 7199, 7191, 7212, 8784, 8917, 8916,
                         8714, 9808, 9813, 7178, 7200, 7201, 7202, 7186, 7187, 8297, 7209, 7213, 7214,
                         7216, 7217, 7275, 7304, 7340, 7334, 9440, 9441, 9703, 9369, 9717, 0};
const int kFolderPickable[] = {7174, 8716, 9571, 0};
const int kRatingPickable[] = {8916, 9575, 9576, 0};

// The entry's fields as the chooser and the share dialog list them; 0-terminated.
const int kEntryTemplateFields[] = {
    7174, 8710, 8709, 8711, 8712, 7218, 7193, 7175, 8713, 7195, 7180, 7181, 7203, 7177, 7220,
    8511, 8454, 7319, 7219, 7302, 7197, 7196, 7199, 7191, 7212, 8714, 8716, 8715, 8747, 8784,
    8917, 8916, 9788, 9808, 9809, 9813, 7178, 7200, 7201, 7202, 7186, 7187, 8297, 7209, 7213,
    7214, 7216, 7217, 7275, 7304, 7340, 7334, 9440, 9441, 9703, 9369, 9717, 0};
const int kRatingTemplateFields[] = {8916, 9575, 9576, 0};
const int kSearchTemplateFields[] = {8905, 8907, 8908, 8909, 9795, 9796, 9797, 8910, 8935, 0};

// Duplicates are recognised by the service id and folder first, then the recipe's identity.
const int kMatchFields[] = {8709, 8716, 7174, 7193, 7195, 7197, 7219, 7220, 7199, 7302, 7175, 7177, 0};
// Weights stand in the order of kMatchFields, and a 0 closes both lists; a field added to one
// needs its partner in the other.
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000, 1000, 1000, 1000, 1000, 0};
// The weights add up to 511000, which leaves 5000 to spare. That is less than any of the first six
// weights, yet exactly covers the five fields of weight 1000.
constexpr int kMatchMinScore = 506000;

// The four choice lists live as long as the process: the templates refer to the fields.
const std::vector<wxString>& RecipeTypeTexts() {
    // Filled on the first call and kept, so the texts have to be available by then. The ids do not
    // run in numeric order, nor do those of the sort orders and share states: sorting them would
    // change which text stands at which position.
    static const std::vector<wxString> texts = ResourceValues({6716, 6717, 6718, 9503, 9502, 9504});
    return texts;
}
const std::vector<wxString>& SortOrderTexts() {
    static const std::vector<wxString> texts =
        ResourceValues({8922, 8914, 8913, 8915, 8926, 8927, 8928, 8929, 8930, 8931});
    return texts;
}
const std::vector<wxString>& StarTexts() {
    static const std::vector<wxString> texts = ResourceValues({9577, 9578, 9579, 9580, 9581});
    return texts;
}
const std::vector<wxString>& ShareStateTexts() {
    static const std::vector<wxString> texts = ResourceValues({9812, 9811, 9810});
    return texts;
}

void DisplayColorText(BData& entry, wxString& out) { out = CloudColorText(entry); }

// Computed from the service's id at each reading, so the link follows when the reply to an upload
// sets the id.
void LinkText(BData& entry, wxString& out) {
    out = CloudWebPage(wxString::Format("/viewrecipe/%d", entry.GetInt(C::ServerId)));
}

// Service id 123 reads "ID_123".
void ShareIdText(BData& entry, wxString& out) { out = wxString::Format("ID_%d", entry.GetInt(C::ServerId)); }

// The type is held as a number, so its choice text is looked up first; a recipe "Amber" whose type
// reads "Extract" gives "Amber (Extract)" and a line feed.
void TipText(BData& entry, wxString& out) {
    wxString type;
    entry.GetChoiceText(RecipeField::Type, entry.GetInt(RecipeField::Type), type);
    out = wxString::Format("%s (%s)\n", entry.GetStringValue(C::Name), type);
}

// The text belongs to the linked recipe, not to the entry. Clearing the output first makes an
// entry without a recipe read as empty rather than keep what the caller's string held.
void KwmxText(BData& entry, wxString& out) {
    out.clear();
    const int recipe = entry.GetInt(C::Recipe);
    if (recipe) BData(entry.GetDb(), recipe).GetString(S::Kwmx, out);
}

void AddVariableTexts(BSchema& s) {
    s.AddTextRid(C::Name, ResourceValue(6715));
    for (int id : {7175, 7218, 8511, 7319, 7219, 7220, 7302}) s.AddTextRid(id, "");
    for (int id : {7174, 7175, 7218, 8511, 7319, 7219, 7220, 7302}) s.SetDisplayWidth(id, CharsWide(kTextWidth));
}

void AddDecimal(BSchema& s, int id, double defaultValue, int decimals) {
    s.AddDoubleRid(id, 0, defaultValue);
    s.SetDecimals(id, decimals);
}

void AddPercent(BSchema& s, int id, double defaultValue) {
    s.AddDoubleRid(id, FieldWithUnits, defaultValue);
    s.SetUnitsText(id, "%", 2);
}

void AddEntryFields(BSchema& s, BDb& db) {
    AddVariableTexts(s);
    s.AddStringRid(8454, 12, "");
    s.AddChoice(RecipeField::Type, ResourceFieldName(RecipeField::Type), RecipeTypeTexts(), 0);
    // 640 fluid ounces are five US gallons.
    AddStoredDouble(&s, 7195, 640, Unit::FlOz, OptionId::VolumeUnit);
    AddStoredDouble(&s, 7197, 640, Unit::FlOz, OptionId::VolumeUnit);
    AddStoredDouble(&s, 7180, 1.046, Unit::SG, RecipeOption::GravityUnit);
    AddStoredDouble(&s, 7181, 1.046, Unit::SG, RecipeOption::GravityUnit);
    AddDecimal(s, 7191, 30, 1);
    AddDecimal(s, 7199, 60, 0);
    AddDecimal(s, 7203, 30, 1);
    // The default of 10 lies below 1000 and so counts as SRM: it gets icon 9770 + 5 = 9775.
    AddStoredDouble(&s, C::ColorIcon, 10, Unit::SRM, OptionId::ColourUnit);
    s.AddComputedString(S::DisplayColor, "DISP_COLOR", DisplayColorText, 0);
    AddPercent(s, 7196, 72);
    AddPercent(s, 7212, 10);
    // A new entry starts with service id 0, no service time, private and not uploaded; the reply
    // to its upload fills in the id and time and sets the uploaded flag.
    s.AddIntRid(C::ServerId, 0);
    s.AddIntRid(C::ServerValue, 0);
    s.AddTextRid(C::ServerTime, "");
    s.AddBooleanRid(C::Private, 1);
    s.SetBoolTexts(C::Private, "Private", "Shared");
    s.AddBooleanRid(C::Unlisted, 0);
    s.AddIntRid(C::Folder, 0);
    s.AddIntRid(C::AskBeforeDelete, 0);
    s.AddBooleanRid(C::Uploaded, 0);
    s.AddBooleanRid(S::Seen, 0);
    s.AddComputedString(S::Link, "CLink", LinkText, 0);
    s.SetDisplayWidth(S::Link, CharsWide(60));
    s.AddComputedString(S::ShareId, "CShareId", ShareIdText, 0);
    s.AddChoice(9809, "ShareState", ShareStateTexts(), 0);
    s.AddStringRid(8916, 20, "Unrated");
    s.AddStringRid(8917, 60, "");
    // The recipe type comes first: an entry without its recipe could not be uploaded or opened.
    if (db.HasSchema(RecipeField::TypeId)) {
        // The indirect fields use the same id on both sides of the link, so code that asks for one
        // of these ids works on an entry as on a recipe. They depend on the link and are therefore
        // added only together with it.
        s.AddLink(C::Recipe, RecipeField::TypeId, 0);
        for (int id : kIndirectFields) s.AddIndirect(id, C::Recipe, id);
    }
    s.AddComputedString(S::TipText, "TipText", TipText, 0);
    s.AddComputedString(S::Kwmx, "kwmx", KwmxText, 0);
}

void CreateFolderType(BDb* db) {
    auto* folder = new BSchema(db, CloudFolderField::TypeId, "CloudFolder");
    folder->iconId = kFolderIcon;
    folder->AddTextRid(C::Name, ResourceValue(6745));
    folder->AddFlags(C::Name, FieldSystem);
    folder->AddIntRid(CloudFolderField::Id, 0);
    folder->AddIntRid(CloudFolderField::Parent, 0);
    folder->AddBooleanRid(C::Private, 1);
    folder->SetCompareFields(kFolderPickable);
}

void CreateRatingType(BDb* db) {
    auto* rating = new BSchema(db, S::RatingTypeId, "CloudRating");
    rating->iconId = kFolderIcon;
    rating->AddStringRid(9575, 60, "");
    rating->AddChoice(8916, ResourceFieldName(7191), StarTexts(), 3);
    rating->AddTextRid(9576, "");
    rating->SetDisplayWidth(9576, CharsWide(50), LinesHigh(6));
    rating->SetCompareFields(kRatingPickable);
    AddTemplates(rating, {9574}, kRatingTemplateFields);
}

void CreateEntryType(BDb* db) {
    auto* entry = new BSchema(db, C::TypeId, "Cloud");
    entry->tipField = S::TipText;
    entry->iconHook = CloudEntryIcon;
    // The fields come before the match, column and template lists, which refer to them by id.
    AddEntryFields(*entry, *db);
    entry->SetMatch(kMatchFields, kMatchWeights, kMatchMinScore);
    entry->SetCompareFields(kPickable);
    AddTemplates(entry, {8786, 8773}, kEntryTemplateFields);
}

void CreateSearchSettingsType(BDb* db) {
    auto* search = new BSchema(db, S::SearchSettingsTypeId, "CloudSearchSettings");
    search->AddTextRid(8905, "");
    search->SetDisplayWidth(8905, CharsWide(80));
    // The switches start off, so a search record nobody has touched limits nothing by itself;
    // Search sends each one as 0 or 1.
    for (int id : {8907, 8908, 8909, 9795, 9796, 9797}) search->AddBooleanRid(id, 0);
    search->AddTextRid(8935, "");
    search->AddFlags(8935, FieldSystem);
    search->SetDisplayWidth(8935, CharsWide(50));
    search->AddChoice(8910, ResourceFieldName(8910), SortOrderTexts(), 0);
    AddTemplates(search, {8904}, kSearchTemplateFields);
}

void CreateSearchResultsType(BDb* db) {
    auto* results = new BSchema(db, S::SearchResultsTypeId, "SearchCloud");
    results->SetCompareFields(kPickable);
    // The results are Cloud entries, which the results list shows.
    db->SetHeldTypes(S::SearchResultsTypeId, {C::TypeId});
}
}  // namespace

void CreateCloudSchemas(BDb* db) {
    // The entry type stands for the whole set: a database that has it is left as it is. Calling
    // again after the recipe type was added would therefore not supply an entry type's missing
    // recipe link.
    if (db->HasSchema(C::TypeId)) return;
    CreateFolderType(db);
    CreateRatingType(db);
    CreateEntryType(db);
    CreateSearchSettingsType(db);
    CreateSearchResultsType(db);
}

// Gives an SRM colour as a number with its unit, and a swatch code as a swatch name or, for the
// higher bands, as the colour the band stands for.
wxString CloudColorText(BData& entry) {
    const double colour = entry.GetDouble(C::ColorIcon);
    wxString out;
    if (colour < kSwatchBase) {
        entry.ToString(C::ColorIcon, out, TextWithUnits);
        return out;
    }
    // Each band spans 100 codes: 1250 falls in band 2 and reads "White2".
    const int band = static_cast<int>((colour - kSwatchBase) / 100);
    if (band <= 5) return wxString::Format("White%d", band);
    // Bands 6 to 17 are numbered from 1 again, so 1600 reads "Red1" and 2750 reads "Red12".
    if (band <= 17) return wxString::Format("Red%d", band - 5);
    const int unit = Corekit::GetOptions().GetInt(OptionId::ColourUnit);
    // From band 18 on, each band stands for a step of 2 SRM and shows its middle: 2800 is band 18
    // and gives 1 SRM, 3300 is band 23 and gives 11 SRM. The result is then converted to the
    // user's colour unit.
    const double shown = ConvertUnits(Unit::SRM, unit, 2.0 * band - 35);
    return wxString::Format("%.0f %s", shown, GetUnitName(unit));
}

int CloudEntryIcon(BData& entry) {
    const double colour = entry.GetDouble(C::ColorIcon);
    // Bands 0 to 17 use icons 9752 to 9769. Band 18 lands on 9770, the first SRM icon, so higher
    // bands share the icons of the SRM colours they stand for: band 23 gives 9775, as does 11 SRM.
    // Moving either icon range breaks this.
    if (colour >= kSwatchBase) return kFirstSwatchIcon + static_cast<int>((colour - kSwatchBase) / 100);
    // Halving and cutting off gives one icon per 2 SRM: 10 and 11.9 both give 9775.
    if (colour < 30) return kFirstSrmIcon + static_cast<int>(colour * 0.5);
    return kDarkestIcon;
}
