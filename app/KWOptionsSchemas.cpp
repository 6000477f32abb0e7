/*
 * Registers the record types of the options dialog in the options database and supplies the
 * calculations and checks their fields use. RegisterOptionsSchemas drives it: it fills the choice
 * lists first, then registers the report and plug-in types, then the Opts type that links to them.
 * When its fields stand, Opts takes its defaults from the option definitions through the option
 * pairs. The choice lists are shared state for the whole run, and the style guide list among them
 * is filled again from a document's styles on request. The functions at the end are called back
 * with a record whenever a computed field, an icon or a validator needs them.
 */
#include "app/KWOptionsSchemas.h"

#include <algorithm>

#include "app/InformationPages.h"
#include "app/FolderPrompt.h"
#include "app/KWOptionsPairs.h"
#include "app/OptionsPages.h"
#include "documents/AddOnFiles.h"
#include "documents/DocumentSchemas.h"
#include "brewing/DeclaredTemplates.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "brewing/StyleSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "recipe/Refractometer.h"

namespace {
constexpr int kErrorIcon = 7382;
constexpr int kValidIcon = 7383;
constexpr int kStyleRootTable = 7428;
constexpr int kAllGuidesText = 7959;
constexpr int kRecipeTypeId = 7372;
constexpr int kRecipesFilterText = 9851;
constexpr int kEditEquipmentButton = 7462;

// Keeps the order of the ids, which matters because a choice field's value is a position in its
// list.
std::vector<wxString> StringTexts(std::initializer_list<int> rids) {
    std::vector<wxString> texts;
    for (int rid : rids) texts.push_back(ResourceText(rid, Fid::ResValue));
    return texts;
}

// The lists are built from the resources at the first registration and kept for the run.
struct ChoiceLists {
    std::vector<wxString> reportTypes, brewTypes, calendarFolders, bitterness, dateFormats, decimalPoints,
        colorSchemes, viewModes, pluginFilter, styleGuides;
};

ChoiceLists& Lists() {
    static ChoiceLists lists;
    return lists;
}

// Changing the order of a list changes the meaning of values already stored. In the date formats,
// for example, value 0 is "02 Dec 15" and value 3 is "2015-02-12".
void FillChoiceLists() {
    ChoiceLists& l = Lists();
    l.reportTypes = StringTexts({8323, 8322});
    l.brewTypes = StringTexts({6716, 6717, 6718});
    l.calendarFolders = StringTexts({8504, 8505, 8506});
    l.bitterness = StringTexts({7739, 7740, 7741});
    l.dateFormats = {"02 Dec 15", "12/02/15", "02/12/15", "2015-02-12"};
    l.decimalPoints = {".", ","};
    // The ids are deliberately not in numeric order: 8652 is choice 0 and 8013 is choice 4.
    l.colorSchemes = StringTexts({8652, 8014, 8015, 8705, 8013});
    l.viewModes = StringTexts({8017, 8016, 8018});
    // This list grows by push_back while the others are assigned whole, so it is emptied first or
    // a second call would double it.
    l.pluginFilter.clear();
    // One entry for each category, in the order of kAddOnCategories, so a position in this list is
    // also a position in that one.
    for (int id : kAddOnCategories)
        l.pluginFilter.push_back(id == kRecipeTypeId ? ResourceText(kRecipesFilterText, Fid::ResValue)
                                                     : ResourceText(id, Fid::ResShortName));
    // Holds the all-guides entry alone until FillStyleGuideList adds the guides of a document.
    l.styleGuides = {ResourceText(kAllGuidesText, Fid::ResValue)};
}

// Defaults are written once, in the option definitions: a field copied with an option starts
// at that option's default.
const BField* OptionDefinition(int optionId) {
    // HasField is asked first, so an option that is not defined gives null instead of a lookup for
    // a field that is not there.
    const BSchema* options = Corekit::GetOptions().GetSchema();
    return options && options->HasField(optionId) ? options->FieldById(optionId) : nullptr;
}

// Copies the default of the paired option into the field, converted by the kind of the pair. A
// field without a pair, a field that was not registered or an option without a definition keeps
// the default it was registered with.
void TakeOptionDefault(BSchema* s, int fieldId) {
    const OptionPair* pair = FindOptionPair(fieldId);
    BField* field = s->HasField(fieldId) ? s->FieldById(fieldId) : nullptr;
    const BField* option = pair ? OptionDefinition(pair->option) : nullptr;
    if (!field || !option) return;
    switch (pair->kind) {
        case TransferKind::S: field->defaultText = option->defaultText; break;
        case TransferKind::I: field->defaultInt = option->defaultInt; break;
        case TransferKind::D: field->defaultDouble = option->defaultDouble; break;
        // The option holds a unit code but the field holds a position, so the unit's name is
        // searched in the field's choices. A name found as the third choice gives 2; a name that
        // is not among them gives 0.
        case TransferKind::U: {
            const auto it = std::find(field->choices.begin(), field->choices.end(),
                                      wxString(GetUnitName(option->defaultInt)));
            field->defaultInt = it == field->choices.end() ? 0 : static_cast<int>(it - field->choices.begin());
            break;
        }
        // The option's default is in ounces, while the field shows the default unit of its unit
        // option. Without a definition for that option the amount stays in ounces. The rounding
        // reads field->decimals, so the decimals must be set before this runs.
        case TransferKind::A: {
            const BField* unit = OptionDefinition(pair->unitOption);
            field->defaultDouble =
                StepAmountShown(option->defaultDouble, unit ? unit->defaultInt : Unit::Oz, field->decimals);
            break;
        }
    }
}

// Without a line count the height is passed as -1 and only the width is given.
void Size(BSchema* s, int id, int chars, int lines = 0) {
    s->SetDisplayWidth(id, CharsWide(chars), lines > 0 ? LinesHigh(lines) : -1);
}

// A negative count leaves the decimals untouched; 0 is a real setting and is applied.
void AddDouble(BSchema* s, int id, int decimals = -1) {
    s->AddDoubleRid(id, 0, 0.0);
    if (decimals >= 0) s->SetDecimals(id, decimals);
}

void RegisterReports(BDb* db) {
    namespace R = ReportsField;
    auto* s = new BSchema(db, R::TypeId, "Reports");
    s->AddStringRid(R::Name, 80, "");
    Size(s, R::Name, 50);
    s->AddStringRid(R::SchemaName, 80, "Recipe");
    s->AddChoice(R::Type, ResourceText(R::Type, Fid::ResLabel), Lists().reportTypes, 0);
    s->AddTextRid(R::File, "");
    Size(s, R::File, 35);
    s->AddInt(R::System, "System Report", 0, 0);
    s->iconId = R::TypeId;
    static const int kFields[] = {R::Name, R::SchemaName, R::Type, R::File, R::System, 0};
    AddTemplates(s, {R::TypeId}, kFields);
    // SetColumns receives the address, so the object is static and outlives this call. Clear keeps
    // a further registration from adding the same columns again.
    static SListColumns columns;
    columns.Clear();
    columns.AddColumn(R::Name, 22, 0, nullptr);
    columns.AddColumn(R::Type, 12, 0, nullptr);
    columns.AddColumn(R::File, 20, 0, nullptr);
    db->SetColumns(R::TypeId, &columns);
}

void RegisterPlugins(BDb* db) {
    namespace P = PluginField;
    auto* s = new BSchema(db, P::TypeId, "Plugins");
    s->AddTextRid(P::Name, "");
    s->AddIntRid(P::TableType, 7406);
    s->AddTextRid(P::FileName, "");
    // The type shown in the list is computed from the record's TableType, so it follows that field
    // and is never stored apart from it.
    s->AddComputedString(kPluginTypeNameField, "Type", GetPluginTypeName, 0);
    s->iconHook = GetPluginIcon;
    static SListColumns columns;
    columns.Clear();
    columns.AddColumn(P::Name, 40, 0, nullptr);
    columns.AddColumn(kPluginTypeNameField, 13, 0, nullptr);
    db->SetColumns(P::TypeId, &columns);
}

// The fields every page of the dialog transfers, in display order.
const int kOptsFieldList[] = {
    7955, 7956, 7957, 7958, 7951, 7954, 7952, 7953, 8500, 8501, 10147, 7880, 7881, 7882, 7883, 7884, 7885, 7886,
    7892, 8199, 7893, 7894, 7895, 7896, 8236, 8237, 8238, 8797, 9087, 9088, 9090, 9094, 9089, 9453, 7912, 7913,
    7915, 7914, 7916, 7917, 7918, 7919, 7920, 7921, 9804, 9805, 7926, 7927, 7928, 7929, 7930, 7931, 7932, 7933,
    7934, 7935, 8601, 8602, 7936, 7937, 7939, 7938, 8616, 8617, 9110, 7922, 8620, 8422, 8423, 8424, 9317, 7969,
    7971, 7970, 7972, 7981, 7982, 7983, 7984, 7985, 7987, 7986, 7988, 7989, 7990, 7991, 7992, 7993, 7994, 7995,
    8006, 9830, 8007, 8009, 8008, 8010, 8011, 8026, 8244, 8624, 9308, 10106, 10105, 10163, 8325, 8345, 8352, 9858,
    9127, 8567, 8570, 8568, 8569, 8654, 8655, 8798, 8842, 8969, 8970, 9476, 0};

// Page templates, the folder prompt and the information pages.
const int kOptsTemplates[] = {7876, 7879, 10164, 8653, 7899, 7877, 7973, 7998, 8012, 8313, 7373, 8750, 8344};

// Registers the fields page by page. Ids, choice order and decimals are used by the option pairs
// as well, so a change here must fit the pair of the field.
void RegisterOpts(BDb* db) {
    namespace O = OptsField;
    const ChoiceLists& l = Lists();
    auto* s = new BSchema(db, O::TypeId, "Opts");
    // General page.
    s->AddTextRid(O::Brewer, "");
    s->AddChoice(O::BrewType, "FO_BREW_TYPE", l.brewTypes, 0);
    s->AddTextRid(O::StyleGuides, "");
    s->AddChoice(8500, "FO_CAL_FOLDER", l.calendarFolders, 0);
    s->AddBooleanRid(8501, 0);
    // The name is read through the link, so the link is added first. If the equipment type is
    // missing, both fields are left out, and TakeOptionDefault skips them.
    if (db->HasSchema(EquipmentField::TypeId)) {
        s->AddLink(O::Equipment, EquipmentField::TypeId, 0);
        s->AddIndirect(O::EquipmentName, O::Equipment, EquipmentField::Name);
        s->SetButton(O::EquipmentName, kEditEquipmentButton);
        Size(s, O::EquipmentName, 35);
    }
    s->AddTextRid(7951, "");
    Size(s, 7951, 40, 4);
    s->AddTextRid(7953, "");
    Size(s, 7953, 40);
    for (int id : {10147, 7954, 7952}) s->AddTextRid(id, "");
    // Bitterness page.
    s->AddChoice(7880, "FO_H_FORMULA", l.bitterness, 0);
    for (int id : {7881, 7882, 7883}) AddDouble(s, id);
    s->AddBooleanRid(7884, 0);
    for (int id : {7885, 7886}) AddDouble(s, id);
    // The folder prompt.
    s->AddTextRid(10163, "");
    Size(s, 10163, 60);
    s->AddTextRid(10166, "");
    s->AddTextRid(10165, "");
    // Cloud page.
    for (int id : {O::CloudUser, O::CloudPassword}) {
        s->AddStringRid(id, 24, "");
        Size(s, id, 24);
    }
    s->AddFlags(O::CloudPassword, FieldPassword);
    s->AddIntRid(8798, 0);
    for (int id : {8842, 8969, O::ProxyPassword}) s->AddTextRid(id, "");
    s->AddFlags(O::ProxyPassword, FieldPassword);
    // Brewing page.
    for (int id : {7892, 8199, 7893, 7895}) AddDouble(s, id, 4);
    AddDouble(s, 7894, 1);
    s->AddTextRid(7896, "");
    AddDouble(s, 8237, 3);
    AddDouble(s, 8238, 2);
    s->AddBooleanRid(8236, 0);
    s->AddIntRid(8797, 0);
    for (int id : {9090, 9088, 9087, 9094}) s->AddBooleanRid(id, 0);
    s->AddIntRid(9089, 0);
    s->AddBooleanRid(9453, 0);
    // Units page.
    const std::pair<int, int> units[] = {{7912, UnitClass::Volume},      {7913, UnitClass::Weight},
                                         {7915, UnitClass::Weight},      {8601, UnitClass::Volume},
                                         {7914, UnitClass::Volume},      {7916, UnitClass::Volume},
                                         {7917, UnitClass::Temperature}, {7918, UnitClass::Pressure},
                                         {7919, UnitClass::Gravity},     {7920, UnitClass::Colour},
                                         {9804, UnitClass::Length},      {7921, UnitClass::Refraction}};
    // The unit class decides which units a field offers. TakeOptionDefault later searches these
    // choices by name, so they must be in place before the defaults are taken.
    for (const auto& [id, unitClass] : units) s->AddUnitChoice(id, unitClass);
    for (int id : {7926, 7927, 7928, 8602, 7929, 7930, 7931, 7932, 7933, 7934, 7935, 9805}) s->AddIntRid(id, 0);
    for (int id : {7936, 7937, 7938, 7939, 8616, 8617}) AddDouble(s, id, 3);
    s->AddBooleanRid(O::LbsOz, 0);
    s->AddBooleanRid(8620, 0);
    s->AddChoice(9110, "FO_DATE_FMT", l.dateFormats, 0);
    s->AddStringRid(8422, 5, "");
    Size(s, 8422, 5);
    s->AddChoice(8423, "FO_DECIMAL", l.decimalPoints, 0);
    s->AddBooleanRid(8424, 0);
    s->AddIntRid(9317, 0);
    // Refractometer page: readings kept in Brix, the gravity as specific gravity.
    for (int id : {O::RefractWater, O::RefractSample}) {
        AddDouble(s, id);
        s->SetUnitOptions(id, 0, Unit::Brix, 7531, 0);
        s->SetValidator(id, Kettlewise::ValidateBrix);
    }
    AddDouble(s, O::RefractGravity);
    s->SetUnitOptions(O::RefractGravity, 0, Unit::SG, 7515, 0);
    s->SetValidator(O::RefractGravity, Kettlewise::ValidateGravity);
    // The factor is calculated from the three readings above, so its validator judges the result
    // of the formula and not something typed.
    s->AddComputedDoubleRid(O::RefractFactor, CalcRefractometerFactor, FieldSystem);
    s->SetDecimals(O::RefractFactor, 5);
    s->SetValidator(O::RefractFactor, ValidateRefractometerFactor);
    s->SetDisplayWidth(O::RefractFactor, CharsWide(10));  // room for the sign of a refused factor
    // Yeast page.
    for (int id = 7981; id <= 7995; ++id) AddDouble(s, id);
    // Appearance page.
    s->AddChoice(O::ColorScheme, "FO_COLOR_SCHEME", l.colorSchemes, 0);
    s->AddBooleanRid(9830, 0);
    const char* viewNames[] = {"FO_VIEW_DB", "FO_VIEW_FOLDER", "FO_VIEW_RECIPE", "FO_VIEW_COLOR", "FO_VIEW_ITEM"};
    // The names go with consecutive ids from 8007 to 8011, so their order counts: FO_VIEW_COLOR,
    // at index 3, becomes field 8010.
    for (int i = 0; i < 5; ++i) s->AddChoice(8007 + i, viewNames[i], l.viewModes, 0);
    for (int id : {8026, 8244, 8624, 10106, 10105, 9127, 9308, 8567, 8568, 8570, 8569}) s->AddBooleanRid(id, 0);
    // Reports page.
    s->AddBooleanRid(9476, 0);
    s->AddTableLink(O::Reports, "Reports", ReportsField::TypeId);
    Size(s, O::Reports, 57, 25);
    s->AddTableLink(O::AddOns, "Add-Ons", PluginField::TypeId);
    Size(s, O::AddOns, 55, 18);
    s->AddTableLink(O::AvailableAddOns, "Available-Add-Ons", PluginField::TypeId);
    Size(s, O::AvailableAddOns, 55, 18);
    s->AddChoice(O::AddOnFilter, "F_PLUGIN_FILTER", l.pluginFilter, 0);

    // Runs after the last field is added, because a field not yet registered would be skipped, and
    // unit choices and decimals must already be set.
    for (const OptionPair& pair : OptionPairs()) TakeOptionDefault(s, pair.field);
    // One field list serves all the template ids. A field registered above is not in it by itself:
    // 10165, 10166 and the equipment link, for example, are absent.
    AddTemplates(s, kOptsTemplates, kOptsFieldList);
}
}  // namespace

// The Opts type serves as the mark that the work is done, so each further dialog on the same
// database returns at once and leaves the lists as they are. The equipment type comes first
// because RegisterOpts asks for it, and the lists come before the types whose choices are made
// from them.
void RegisterOptionsSchemas(BDb* optionsDb) {
    if (!optionsDb || optionsDb->HasSchema(OptsField::TypeId)) return;
    CreateEquipmentSchema(optionsDb);
    FillChoiceLists();
    RegisterReports(optionsDb);
    RegisterPlugins(optionsDb);
    RegisterOpts(optionsDb);
    RegisterOptionsPages(optionsDb);
    AttachInformationPages(optionsDb);
    AttachFolderPrompt();
}

// The reference stays bound to the shared list, so it shows the new guides after
// FillStyleGuideList. References to single entries do not survive that call.
const std::vector<wxString>& StyleGuideList() { return Lists().styleGuides; }

// Collects the guides in a local list and replaces the shared one at the end. Trailing blanks are
// cut before the comparison, so styles with the guides "B", "A " and "A" give the all-guides text,
// then "A", then "B".
void FillStyleGuideList(BDb* documentDb) {
    std::vector<wxString> guides;
    const BData styles(documentDb, documentDb ? documentDb->GetTable(kStyleRootTable) : 0);
    for (int i = 0; styles.IsTable() && i < styles.TableSize(); ++i) {
        wxString guide;
        BData(documentDb, styles.TableGetAt(i)).ToString(StyleField::Guide, guide, 0);
        guide.Trim(true);
        // A style without a guide would add an entry nobody can tell apart.
        if (!guide.empty() && std::find(guides.begin(), guides.end(), guide) == guides.end())
            guides.push_back(guide);
    }
    // Sorting comes before the insertion, which keeps the all-guides entry at position 0 whatever
    // its text is.
    std::sort(guides.begin(), guides.end());
    guides.insert(guides.begin(), ResourceText(kAllGuidesText, Fid::ResValue));
    Lists().styleGuides = std::move(guides);
}

int GetPluginFilterIndex(int typeId) { return AddOnCategoryIndex(typeId); }

// The icon id returned is the verdict. messageId is written only for a refused factor, so the
// caller's value stays as it was for a usable one.
int ValidateRefractometerFactor(BData& record, int fieldId, int& messageId) {
    if (IsUsableRefractometerFactor(record.GetDouble(fieldId))) return kValidIcon;
    messageId = kFactorNotAboveWaterText;
    return kErrorIcon;
}

// Divides the sample reading, less the water reading, by the gravity in Plato. With water at 0.5,
// a sample at 12.98 and a gravity of 12 Plato this gives 12.48 / 12 = 1.04. A sample below the
// water reading gives a negative factor.
double CalcRefractometerFactor(BData& record) {
    double plato = PlatoFromSG(record.GetDouble(OptsField::RefractGravity));
    // A gravity at or below that of water would divide by zero or turn the sign. With 0.001
    // instead, a difference of 1 gives a factor of 1000.
    if (plato <= 0) plato = 0.001;
    return (record.GetDouble(OptsField::RefractSample) - record.GetDouble(OptsField::RefractWater)) / plato;
}

// The number in TableType is itself a resource id: its short name is the text here, and
// GetPluginIcon returns the same number as the icon.
void GetPluginTypeName(BData& record, wxString& out) {
    out = ResourceText(record.GetInt(PluginField::TableType), Fid::ResShortName);
}

int GetPluginIcon(BData& record) { return record.GetInt(PluginField::TableType); }
