// The import of the previous major version's library: its options, sixteen tables, its add-ons
// folder and its default recipe are merged into the running library. Nothing is saved here: the
// merged tables are written by the next autosave or at exit, the options at exit.
#include <array>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/progdlg.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/FileUtils.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "documents/DocumentFrame.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kCaptionText = 8246;
constexpr int kAskOldFolderText = 9901;
constexpr int kNoOldLibraryText = 9902;
constexpr int kConfirmOldFolderText = 9905;
constexpr int kImportingText = 9906;
constexpr int kFolderCaptionText = 10162;
constexpr int kProgressEnd = 1000;

// Age, Carbonation, Equipment, Grain, Hops, Mash, Misc, Notes, Plugin, Recipe, Shop, Style,
// Tools, Water, Yeast, CustField.
constexpr std::array<int, 16> kOldTables = {7482, 7478, 7430, 7406, 7403, 7434, 7421, 7391,
                                            8344, 7372, 7448, 7428, 7380, 7423, 7426, 8031};

void LetEventsRun() {
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
}
}  // namespace

void KWDocument::ImportPreviousVersion(bool automatic) {
    wxString folder;
    GetOldDocumentsDir(folder);
    DocumentFrame* documentFrame = GetDocumentFrame();
    auto askFolder = [&](int promptText) {
        return documentFrame &&
               documentFrame->AskForFolder(ResourceText(promptText), ResourceText(kFolderCaptionText), folder);
    };
    if (!wxDirExists(folder) && (automatic || !askFolder(kAskOldFolderText))) return;
    if (folder.empty()) return;
    AddTrailingSeparator(folder);
    if (!wxFileExists(folder + "Recipe.kwmx")) {
        if (!automatic) MessageBox(ResourceText(kNoOldLibraryText), ResourceText(kCaptionText), MessageBoxStyle::Ok);
        return;
    }
    // The user confirms or corrects the folder; a corrected one is taken as it is.
    if (!askFolder(kConfirmOldFolderText) || folder.empty()) return;
    AddTrailingSeparator(folder);

    LibraryReplaceScope replacing(*this);
    wxProgressDialog* progress = OpenProgressDialog(ResourceText(kCaptionText), ResourceText(kImportingText));
    ReadOldOptions(folder);
    LetEventsRun();
    for (size_t i = 0; i < kOldTables.size(); ++i) {
        UpdateProgressDialog(progress, static_cast<int>(i) * kProgressEnd / 15);
        MergeOldTable(folder, m_db, kOldTables[i]);
    }
    if (wxDirExists(folder + "Updates")) CopyDirectory(folder + "Updates", m_dataFolder + "Updates");
    if (BSchema* recipeType = m_db.FindSchema(RecipeField::TypeId); recipeType && wxFileExists(folder + "DefRecipe.kwopt")) {
        BData read(&m_db, m_db.NewRecord(recipeType));
        if (read.LoadXmlFile(folder + "DefRecipe.kwopt", "DefRecipe")) recipeType->SetDefaultRecord(read.Duplicate());
        read.Delete();
    }
    CloseProgressDialog(progress);
    LetEventsRun();
    RefreshViews(nullptr);
}
