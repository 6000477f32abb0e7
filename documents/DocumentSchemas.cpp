/*
 * Builds the record types behind add-ons, data exchange, table recovery and keyword search, and
 * completes the Table type. Each Create function asks the database whether the id is taken, then
 * makes a BSchema on that database and adds its fields; all but the plug-in one also hand
 * AddTemplates a list of field ids closed by 0. Whichever builder reaches an id first therefore
 * defines it, and a repeated call changes nothing.
 */
#include "documents/DocumentSchemas.h"

#include <vector>

#include "brewing/DeclaredTemplates.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"

namespace {
constexpr int kFolderNameAlias = 7174;
constexpr int kFolderIcon = 7455;

constexpr const wchar_t* kUploadFieldNames[] = {
    L"id",        L"name",      L"isfolder",  L"folderid",   L"stylename",   L"type",     L"brewer",
    L"private",   L"batchsize", L"estog",     L"estfg",      L"ibu",         L"color",    L"mashname",
    L"styleguide", L"stylenum", L"fermentname", L"carbname", L"efficiency", L"boilsize", L"boiltime",
    L"tasterating", L"abv",     L"equipname", L"uname",      L"password"};

// A type already registered under the id keeps its definition: building a second one would
// only be thrown away.
bool AlreadyRegistered(BDb* db, int typeId) { return !db || db->HasSchema(typeId); }

// Yields one name per id in the given order, keeping an empty text when the lookup fills nothing
// in, so that names[1] still belongs to rids[1].
std::vector<wxString> ShortNames(const std::vector<int>& rids) {
    std::vector<wxString> names;
    for (int rid : rids) {
        wxString name;
        GetResourceText(rid, Fid::ResShortName, name);
        names.push_back(name);
    }
    return names;
}

void AddChoiceRid(BSchema* s, int id, const std::vector<wxString>& choices) {
    s->AddChoice(id, ResourceFieldName(id), choices, 0);
}
}  // namespace

void CreatePluginSchema(BDb* db) {
    namespace P = PluginField;
    if (AlreadyRegistered(db, P::TypeId)) return;
    auto* s = new BSchema(db, P::TypeId, "Plugin");
    s->AddTextRid(P::Name, "");
    s->AddIntRid(P::TableType, 7406);
    s->AddTextRid(P::FileName, "");
}

void CreateExchDataSchema(BDb* db) {
    namespace E = ExchDataField;
    if (AlreadyRegistered(db, E::TypeId)) return;
    auto* s = new BSchema(db, E::TypeId, "ExchData");
    s->AddBooleanRid(E::Flag, 0);
    // The choice index follows the order of Types, so index 0 means 7403 and index 4 means 7423;
    // reordering that list changes what an index selects.
    s->AddChoice(E::ExchType, "ExchType", ShortNames(E::Types), 0);
    s->AddTableLink(E::CloudTable, "TCloud", E::TypeId);
    s->SetDisplayWidth(E::CloudTable, CharsWide(55), LinesHigh(18));
    s->AddTableLink(E::LocalTable, "TLocal", E::LocalItemType);
    // The link above names 10225, an id no schema is built for here; this call tells the database
    // which nine record types such a list really holds.
    db->SetHeldTypes(E::LocalItemType, E::Types);
    s->SetDisplayWidth(E::LocalTable, CharsWide(55), LinesHigh(18));
    s->AddTextRid(E::Text, "");
    s->AddTextRid(E::Filter, "");
    s->SetDisplayWidth(E::Filter, CharsWide(55));
    s->iconId = E::TypeId;
    // The dialog's layout, update rule and buttons come with the cloud layer.
    static const int kFields[] = {E::ExchType, E::CloudTable, E::Text, E::LocalTable, E::Filter, 0};
    AddTemplates(s, {E::TypeId}, kFields);
}

void CreateRecoverSchemas(BDb* db) {
    namespace R = RecoverField;
    // Checked apart from the main type, so that finding one registered does not keep the other
    // from being built.
    if (!AlreadyRegistered(db, R::FileTypeId)) {
        auto* file = new BSchema(db, R::FileTypeId, "RecFile");
        file->AddTextRid(R::FileName, "");
        file->AddTextRid(R::FilePath, "");
        file->AddDate(R::FileDate, "FileDate", 0, FieldShowTime);
    }
    if (AlreadyRegistered(db, R::TypeId)) return;
    auto* s = new BSchema(db, R::TypeId, "Recover");
    // Index 0 stands for 7372 and index 11 for 7391; code that turns the choice back into a table
    // type has to use this same order.
    AddChoiceRid(s, R::TableChoice,
                 ShortNames({7372, 7403, 7406, 7426, 7421, 7423, 7428, 7430, 7434, 7478, 7482, 7391}));
    s->AddTableLink(R::Files, "Files", R::FileTypeId);
    s->SetDisplayWidth(R::Files, CharsWide(60), LinesHigh(10));
    s->AddIntRid(R::Count, 0);
    s->AddTextRid(R::Text, "");
    s->SetDisplayWidth(R::Text, CharsWide(22));
    // The dialog's layout, update rule and buttons come with the recovery dialog.
    static const int kFields[] = {R::TableChoice, R::Files, R::Text, R::Count, 0};
    AddTemplates(s, {R::TypeId}, kFields);
}

void CreateSearchSchema(BDb* db) {
    namespace S = SearchSettingsField;
    if (AlreadyRegistered(db, S::TypeId)) return;
    auto* s = new BSchema(db, S::TypeId, "search");
    s->AddTextRid(S::Keywords, "");
    s->SetDisplayWidth(S::Keywords, CharsWide(80));
    s->AddBooleanRid(S::FirstFlag, 1);
    s->AddBooleanRid(S::SecondFlag, 1);
    AddChoiceRid(s, S::Mode, ResourceValues({8895, 8896}));
    s->AddIntRid(S::Count, 0);
    // The search page's layout and update rule come with the keyword search.
    static const int kFields[] = {S::Keywords, S::FirstFlag, S::SecondFlag, S::Mode, S::Count, 0};
    AddTemplates(s, {S::TypeId}, kFields);
}

void PrepareTableSchema(BDb* db) {
    if (!db) return;
    // Unlike the builders above, this one extends a type that may exist already; the lookup
    // afterwards covers an initialisation that left none.
    if (!db->HasSchema(Sid::Table)) BData::InitTableSchema(db);
    BSchema* table = db->FindSchema(Sid::Table);
    if (!table) return;
    if (!table->HasField(kFolderNameAlias)) table->AddAlias(kFolderNameAlias, "Folder_Name", Fid::TableName, 0, 0);
    table->iconId = kFolderIcon;
}

// The span looks at a constant array that lives as long as the program, so callers may keep it.
std::span<const wchar_t* const> RecipeUploadFieldNames() { return kUploadFieldNames; }
