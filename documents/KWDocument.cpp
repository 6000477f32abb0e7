/*
 * Sets up the application document on its embedded database, and holds a few operations on the
 * result. Setup reads the unit options, registers the record types, attaches hooks and then
 * creates the root tables; the tables come after the types because each one is checked against
 * them. A table whose type is missing is remembered in m_foreignRootTables, so that its file is
 * left untouched. The remaining methods find or make a calculator's record and tidy a recipe
 * folder.
 */
#include "documents/KWDocument.h"

#include <wx/filefn.h>

#include "brewing/AgeSchema.h"
#include "brewing/CarbonationSchema.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/ShopSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "documents/DocumentHooks.h"
#include "documents/DocumentSchemas.h"
#include "documents/RecipeArchive.h"
#include "documents/RootTables.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kDateFormatOption = 9109;
constexpr int kLbsOzOption = 7901;
constexpr int kLanguageFileOption = 10148;
constexpr int kIngredientColumnsType = 7405;
constexpr int kIngredientColumnsSet = 8518;
constexpr int kCloudDownloadsTable = 8954;

// Unit option -> the option holding its decimals.
constexpr std::pair<int, int> kUnitDecimals[] = {{7518, 7902}, {7517, 7903}, {7523, 7904}, {7534, 7905},
                                                 {7519, 7906}, {7516, 7907}, {7522, 7908}, {7515, 7909},
                                                 {7530, 7910}, {7531, 7911}};

void CallAll(const std::vector<SchemaBuilder>& builders, BDb* db) {
    for (const SchemaBuilder& build : builders)
        if (build) build(db);
}

// Rows whose record type is "none": the Tools table holds one record of each calculator, the
// cloud downloads hold recipes and are never loaded or saved.
bool RowTypeRegistered(const BDb& db, int tableId) {
    if (tableId == kToolsTable) {
        // One registered calculator makes the table readable; with none it counts as foreign.
        for (int tool : ToolTypeIds())
            if (db.HasSchema(tool)) return true;
        return false;
    }
    return tableId == kCloudDownloadsTable || db.HasSchema(tableId);
}
}  // namespace

KWDocument::KWDocument(const DocumentBuilders& builders, const wxString& dataFolder)
    : m_builders(builders), m_dataFolder(dataFolder) {
    Init();
}

KWDocument::~KWDocument() {
    reportFolders.clear();
    delete printPreview;
    // The recipe model's refractometer hook leads to this document, so it is released while the
    // document still exists.
    DetachRefractometerDialog();
    // The database (every record, table and record type) goes with the members below.
}

void KWDocument::Setup() {
    AddDb(&m_db);
    m_db.document = this;
    RegisterUnitSettings();
    RegisterSchemas();
    AttachDocumentHooks();
    AttachSearchPage();
    AttachRefractometerDialog();
    CreateRootTables();
    LoadListColumns();
    RegisterReportTemplates();
    ApplyLanguageFileOption();
}

void KWDocument::RegisterUnitSettings() {
    const BData& options = Corekit::GetOptions();
    m_db.SetDateFormat(options.GetInt(kDateFormatOption));
    // Option ids are passed on here, whereas the date format and the pounds-and-ounces setting are
    // read out and passed as values.
    for (const auto& [unitOption, decimalsOption] : kUnitDecimals) SetUnitDecimalsOption(unitOption, decimalsOption);
    SetLbsOzDisplay(options.GetInt(kLbsOzOption) != 0);
}

// A type registered a second time is ignored by the database, so this order decides which
// builder defines an id that two of them build.
void KWDocument::RegisterSchemas() {
    BDb* db = &m_db;
    m_db.SetColumnAlias(kIngredientColumnsType, kIngredientColumnsSet);
    PrepareTableSchema(db);
    CreatePluginSchema(db);
    CreateExchDataSchema(db);
    CreateRecoverSchemas(db);
    CreateSearchSchema(db);
    // The document's own types above win over a tool builder's type of the same id, and the tool
    // builder's win over the ingredient types below.
    CallAll(m_builders.tools, db);
    for (auto build : {CreateHopsSchema, CreateNotesSchema, CreateWaterSchema, CreateGrainSchema, CreateMiscSchema,
                       CreateYeastSchema, CreateStyleSchema, CreateCarbonationSchema, CreateEquipmentSchema,
                       CreateMashStepSchema, CreateMashSchema, CreateAgeSchema})
        build(db);
    CreateRecipeSchema(m_db);
    CreateShopSchema(db);
    CreateArchiveSchema(db);
    CallAll(m_builders.cloud, db);
}

void KWDocument::CreateRootTables() {
    m_foreignRootTables.clear();
    for (const RootTableRow& row : RootTableRows()) {
        const int table = m_db.NewTable(row.id, row.id, row.name, row.ownsItems, kRootTableGrowth);
        m_db.RegisterTable(table, row.logged);
        // A foreign table is still created and registered, so a lookup by id finds it; only its
        // file is left alone.
        if (!RowTypeRegistered(m_db, row.id)) m_foreignRootTables.insert(row.id);
    }
}

void KWDocument::ApplyLanguageFileOption() {
    BData& options = Corekit::GetOptions();
    const bool hasFile = wxFileExists(m_dataFolder + "Lang.xml");
    const wxString current = options.GetStringValue(kLanguageFileOption);
    // Lang.xml present with an empty option sets the name; Lang.xml missing with a name set clears
    // it; a name already set stays while the file exists.
    if (hasFile && current.empty())
        options.SetString(kLanguageFileOption, wxString("Lang.xml"));
    else if (!hasFile && !current.empty())
        options.SetString(kLanguageFileOption, wxString());
}

// Without the leading :: the method would call itself endlessly.
void KWDocument::LoadColorBitmaps() { ::LoadColorBitmaps(); }

int KWDocument::FindToolRecord(int toolTypeId) {
    BData tools(&m_db, m_db.GetTable(kToolsTable));
    if (!tools.IsTable()) return 0;
    for (int i = 0; i < tools.TableSize(); ++i) {
        BData item(&m_db, tools.TableGetAt(i));
        if (item.GetSchemaId() == toolTypeId) return item.GetId();
    }
    const int record = m_db.NewRecordById(toolTypeId);
    // Adding the record to Tools lets the next call find it instead of making another.
    if (record) tools.TableAddItem(record);
    return record;
}

void KWDocument::CleanRecipeFolder(BData& folder) {
    if (!folder.IsTable()) return;
    const int folderType = folder.GetInt(Fid::TableType);
    // Runs backwards so that a deletion moves only items already visited: deleting index 1 of 3
    // leaves index 0, the next one, in place.
    for (int i = folder.TableSize() - 1; i >= 0; --i) {
        BData item(&m_db, folder.TableGetAt(i));
        if (item.IsTable()) {
            // Set before the recursion, which reads the type from the folder itself; the top
            // folder's type thus reaches every depth.
            item.SetInt(Fid::TableType, folderType);
            CleanRecipeFolder(item);
        } else if (folderType == RecipeField::TypeId && item.GetSchemaId() != RecipeField::TypeId) {
            folder.TableDelete(i);
        }
    }
}

