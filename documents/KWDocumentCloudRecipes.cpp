// The document's side of the cloud list's recipes: the Cloud entry made for a recipe, and the
// uploads and deletions queued on the cloud layer.
#include <utility>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "documents/CloudFields.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kRecipeColorIcon = 9787;
constexpr int kUserOption = 8733;
constexpr int kPasswordOption = 8734;

// The recipe's summary an entry carries, in the order it is copied; the colour icon is kept in
// the entry's 7177.
constexpr int kSummaryFields[] = {7174, 7218, 7193, 7175, 7195, 7180, 7181, 7203, 9787, 7220,
                                  8511, 8454, 7319, 7219, 7302, 7196, 7197, 7199, 7191, 7212};

// The entry's field behind each upload form field, in the order of the field names; 0 for the
// fields that are not the entry's.
constexpr int kUploadSources[] = {CloudField::ServerId, 7174, CloudField::Unlisted, CloudField::Folder, 7218, 7193, 7175,
                                  CloudField::Private, 7195, 7180, 7181, 7203, CloudField::ColorIcon, 7220,
                                  8511, 8454, 7319, 7302, 7196, 7197, 7199, 7191, 7212, 7219, 0, 0};
constexpr int kUserIndex = 24;
constexpr int kPasswordIndex = 25;

wxString StoredText(const BData& record, int id) {
    wxString text;
    record.ToString(id, text, TextStored);
    return text;
}

// The recipe goes to the service as a table file of its own, which the cloud layer deletes once
// it has been sent.
wxString WriteUploadFile(BDb* db, int recipe) {
    const wxString path = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/kwupload");
    if (path.empty()) return {};
    BData table(db, db->NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipes", false, 16));
    table.TableAppend(recipe);
    const bool written = table.WriteTableFile(path);
    table.Delete();
    if (written) return path;
    wxRemoveFile(path);
    return {};
}
}  // namespace

int KWDocument::AddCloudEntry(BDb* db, int recipeHandle, int cloudFolder) {
    const BData recipe(db, recipeHandle);
    if (!db || !recipe.IsValid()) return 0;
    const int handle = db->NewRecordById(CloudField::TypeId);
    BData entry(db, handle);
    if (!entry.IsValid()) return 0;
    for (int id : kSummaryFields)
        entry.FromString(id == kRecipeColorIcon ? CloudField::ColorIcon : id, StoredText(recipe, id), TextStored);
    entry.SetInt(CloudField::Uploaded, 1);
    entry.SetInt(CloudField::Folder, cloudFolder);
    BData(db, entry.GetInt(CloudField::Recipe)).CopyFromRecord(recipe);
    return handle;
}

bool KWDocument::PrepareRecipeUpload(DocumentCloud::Request& request, const BData& entry) {
    const auto names = RecipeUploadFieldNames();
    request.fields.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        wxString value;
        if (i == kUserIndex)
            value = Corekit::GetOptions().GetStringValue(kUserOption);
        else if (i == kPasswordIndex)
            value = Corekit::GetOptions().GetStringValue(kPasswordOption);
        else
            value = StoredText(entry, kUploadSources[i]);
        request.fields.emplace_back(names[i], value);
    }
    request.uploadFile = WriteUploadFile(entry.GetDb(), entry.GetInt(CloudField::Recipe));
    return !request.uploadFile.empty();
}

namespace {
DocumentCloud::Request RecipeRequest(int type, const char* path, BDb* db, int entry) {
    DocumentCloud::Request request;
    request.type = type;
    request.path = path;
    request.db = db;
    request.record = entry;
    return request;
}
}  // namespace

bool KWDocument::UploadRecipe(BDb* db, int entry) {
    const BData record(db, entry);
    if (!m_cloud || record.GetSchemaId() != CloudField::TypeId) return false;
    // The reply fills this entry with its cloud id and modification time.
    DocumentCloud::Request request = RecipeRequest(4, "/AddRecipe.php", db, entry);
    if (!PrepareRecipeUpload(request, record)) return false;
    m_cloud->Queue(std::move(request));
    return true;
}

bool KWDocument::UpdateCloudRecipe(BDb* db, int entry) {
    const BData record(db, entry);
    if (!m_cloud || record.GetSchemaId() != CloudField::TypeId) return false;
    DocumentCloud::Request request = RecipeRequest(7, "/EditRecipe.php", db, entry);
    if (!PrepareRecipeUpload(request, record)) return false;
    m_cloud->Queue(std::move(request));
    return true;
}

bool KWDocument::DeleteCloudRecipe(BDb* db, int handle) {
    const BData record(db, handle);
    if (!m_cloud || !record.IsValid()) return false;
    if (record.IsTable()) {
        m_cloud->DeleteFolder(db, record.GetInt(Fid::TExtra));
        return true;
    }
    DocumentCloud::Request request = RecipeRequest(5, "/DeleteRecipe.php", db, 0);
    request.fields.emplace_back("id", wxString::Format("%d", record.GetInt(CloudField::ServerId)));
    m_cloud->Queue(std::move(request));
    return true;
}

bool KWDocument::CollectCloudRecipes(BData& selection, BData& target) {
    target.Reset();
    BDb* db = selection.GetDb();
    for (int handle : selection.TableItems()) {
        const BData item(db, handle);
        if (item.IsTable())
            target.TableAppend(CopyCloudFolder(db, item));
        else if (item.GetSchemaId() == CloudField::TypeId && item.GetInt(CloudField::Recipe))
            target.TableAppend(item.GetInt(CloudField::Recipe));
    }
    return true;
}
