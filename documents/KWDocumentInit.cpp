// Start-up of the document: process-wide settings, the record types and tables, the data
// folder with its Reports/, the default recipe and the report folders.
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kPreviewUrlOption = 9475;
constexpr int kColumnChooserCommand = 7867;
constexpr int kCloseQuestionText = 8024;
constexpr int kAskCloseQuestionOption = 8025;
constexpr int kPickerTitleText = 8044;
constexpr int kPickerListId = 8045;
constexpr int kPickerHintText = 8046;
constexpr int kPickerNoMatchText = 8047;
constexpr const char* kDefaultRecipeFile = "DefRecipe.kwopt";
constexpr const char* kDefaultRecipeTag = "DefRecipe";

bool& StartupFailedFlag() {
    static bool failed = false;
    return failed;
}

bool MakeFolder(const wxString& folder) {
    wxLogNull quiet;  // a failure has its own message
    return wxDirExists(folder) || wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
}
}  // namespace

bool KWDocument::StartupFailed() { return StartupFailedFlag(); }
void KWDocument::SetStartupFailed(bool failed) { StartupFailedFlag() = failed; }

KWDocument* KWDocument::Of(const BData& record) {
    return record.GetDb() ? dynamic_cast<KWDocument*>(record.GetDb()->document) : nullptr;
}

void KWDocument::Init() {
    SetPreviewUrlOption(kPreviewUrlOption);
    ApplyTipOptions(Corekit::GetOptions());
    clipboardType = 0;
    m_splash = nullptr;
    if (m_dataFolder.empty()) GetDataDir(m_dataFolder, false);
    AddTrailingSeparator(m_dataFolder);
    DeleteClipboardFile();
    SView::SetColumnSchemaHint(kColumnChooserCommand);
    LoadColorBitmaps();
    Setup();
    SView::SetCloseQuestion(ResourceText(kCloseQuestionText),
                            Corekit::GetOptions().GetInt(kAskCloseQuestionOption) != 0);
    SPanel::SetPickerTexts(ResourceText(kPickerTitleText), kPickerListId, ResourceText(kPickerHintText),
                           ResourceText(kPickerNoMatchText));
    CreateDataFolders();
}

// Without its folder the program cannot keep the library: the frame closes at its first idle.
void KWDocument::CreateDataFolders() {
    reportFolders.clear();
    if (m_dataFolder.empty() || !MakeFolder(m_dataFolder)) {
        CorekitError(L"KWDocument::Init: Can't create Kettlewise2 directory in your Documents Folder", nullptr);
        SetStartupFailed(true);
        return;
    }
    if (!MakeFolder(m_dataFolder + "Reports/")) {
        CorekitError(L"KWDocument::Init Can't create Kettlewise/Reports directory", nullptr);
        SetStartupFailed(true);
    }
    ReadDefaultRecipe(m_dataFolder + kDefaultRecipeFile, true);
    // The program's folder first: a shipped template is found before a user's file of that name.
    reportFolders = {GetResourcesFolder() + "Reports/", m_dataFolder + "Reports/"};
}

void KWDocument::DeleteClipboardFile() {
    const wxString path = GetClipboardPath();
    if (wxFileExists(path)) wxRemoveFile(path);
    clipboardType = 0;
}

void KWDocument::ReadDefaultRecipe(const wxString& path, bool fallback) {
    BSchema* recipeType = m_db.FindSchema(RecipeField::TypeId);
    if (!recipeType) return;
    BData record(&m_db, m_db.NewRecord(recipeType));
    wxString file = path;
    if (fallback && !wxFileExists(file)) file = GetResourcesFolder() + kDefaultRecipeFile;
    if (wxFileExists(file)) {
        record.LoadXmlFile(file, kDefaultRecipeTag);  // what a damaged file gave is kept
        recipeType->SetDefaultRecord(record.Duplicate());
    } else if (fallback) {
        recipeType->SetDefaultRecord(record.Duplicate());
    }
    record.Delete();
}

void KWDocument::SaveDefaultRecipe() {
    BSchema* recipeType = m_db.FindSchema(RecipeField::TypeId);
    if (!recipeType || !recipeType->GetDefaultRecord()) return;
    BData record(&m_db, recipeType->GetDefaultRecord());
    // A failed write keeps the file before it and is not reported.
    WriteFileAtomically(m_dataFolder + kDefaultRecipeFile,
                        [&](const wxString& temporary) { return record.SaveXmlFile(temporary, kDefaultRecipeTag); });
}
