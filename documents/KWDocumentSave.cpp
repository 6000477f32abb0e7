// Saving the library: every table at exit, the autosave's alternating turns, and the copies
// kept beside files that must not be written over.
#include <algorithm>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/progdlg.h>

#include "corekit/data/BData.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Random.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/SFrame.h"
#include "documents/DocumentFrame.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kSavingText = 8188;
constexpr int kSaveFailedText = 6560;
constexpr int kUnsavedCopiesText = 10630;
constexpr int kBackupCountOption = 7527;
constexpr int kAutoSaveOption = 8215;
constexpr int kAutoSaveMinutesOption = 8216;
constexpr int kNoticeOption = 9944;
constexpr int kNoticeText = 9945;
constexpr int kNoticeTitleText = 8246;
constexpr int kProgressRange = 1000;
// Never written by the library save: started empty in every run, or kept in files of their own.
constexpr int kNotSavedAtExit[] = {7488, 8890, 8903, 8954, 9057, 10196};
constexpr int kNotAutoSaved[] = {7488, 7372, 8890, 8903, 8954, 9057};

template <size_t N>
bool Contains(const int (&ids)[N], int id) {
    return std::ranges::find(ids, id) != std::end(ids);
}

wxString BackupFolder() {
    wxString folder;
    GetAppDataDir(folder, false);
    return folder;
}
}  // namespace

void KWDocument::SaveAllTables() {
    wxLogNull quiet;  // failures are reported by their own messages below
    wxProgressDialog* progress = OpenProgressDialog("Saving", ResourceText(kSavingText));
    SaveListColumns();
    SaveDefaultRecipe();
    m_unsavedCopies.clear();
    const int backups = Corekit::GetOptions().GetInt(kBackupCountOption);
    for (int handle : m_db.GetRegisteredTables()) {
        BData table(&m_db, handle);
        const int type = table.GetInt(Fid::TableType);
        if (!table.IsTable() || Contains(kNotSavedAtExit, type) || !IsRootTableOfThisBuild(type)) continue;
        const wxString name = table.TGetName();
        if (IsTableHeldBack(type)) {
            KeepUnsavedCopy(table);
            continue;
        }
        BStream::ProgressReporter reporter;
        if (progress) {
            progress->Update(0, "Saving " + name + "...");
            reporter = [progress](int percent) { progress->Update(percent * kProgressRange / 100); };
        }
        if (!table.SaveTableFile(m_dataFolder, BackupFolder(), ".kwmx", backups, reporter))
            CorekitError(ResourceText(kSaveFailedText).wc_str(), name.wc_str());
    }
    CloseProgressDialog(progress);
    TellAboutUnsavedCopies();
}

// The table's file could not be read at start, so it may still hold the brewer's records: the
// file stays, and what the run changed goes beside it.
void KWDocument::KeepUnsavedCopy(BData& table) {
    if (!table.HasUnsavedChanges()) return;
    const wxString stamp = wxDateTime(wxLongLong(NowMs())).Format("%Y-%m-%d_%H-%M-%S");
    const wxString base = m_dataFolder + table.TableFileName() + "-unsaved-" + stamp;
    wxString path = base + ".kwmx";
    for (int n = 2; wxFileExists(path); ++n) path = wxString::Format("%s-%d.kwmx", base, n);
    const bool written =
        WriteFileAtomically(path, [&](const wxString& temporary) { return table.WriteTableFile(temporary); });
    if (written)
        m_unsavedCopies.push_back(path);
    else
        CorekitError(ResourceText(kSaveFailedText).wc_str(), table.TGetName().wc_str());
}

void KWDocument::TellAboutUnsavedCopies() {
    if (m_unsavedCopies.empty()) return;
    wxString files;
    for (const wxString& path : m_unsavedCopies) files << "\n" << path;
    MessageBox(wxString::Format(ResourceText(kUnsavedCopiesText), files), "Message", wxOK | wxICON_WARNING, nullptr);
}

// The recipes and the other tables take turns; an unchanged table is written only by chance,
// so no tick writes the whole library. Failures are silent: the exit save reports them.
void KWDocument::AutoSave() {
    wxLogNull quiet;  // autosave failures are silent
    if (IsReplacingLibrary() || !SaveFlag()) return;
    BData& options = Corekit::GetOptions();
    if (options.GetInt(kAutoSaveOption) == 0 || options.GetInt(kAutoSaveMinutesOption) <= 0) return;
    const wxString backups = BackupFolder();
    auto save = [&](BData& table) {
        if (!IsTableHeldBack(table.GetInt(Fid::TableType))) table.SaveTableFile(m_dataFolder, backups, ".kwmx", 0);
    };
    if (!m_autoSaveTurn) {
        m_autoSaveTurn = true;
        BData recipes(&m_db, m_db.GetTable(RecipeField::TypeId));
        if (recipes.IsTable() && (IsTableDirty(recipes) || RandomDraw() % 2 == 1)) save(recipes);
        return;
    }
    m_autoSaveTurn = false;
    for (int handle : m_db.GetRegisteredTables()) {
        BData table(&m_db, handle);
        const int type = table.GetInt(Fid::TableType);
        if (!table.IsTable() || Contains(kNotAutoSaved, type) || !IsRootTableOfThisBuild(type)) continue;
        const int draw = RandomDraw();
        if (IsTableDirty(table) || draw % 3 == 0) save(table);
    }
    if (RandomDraw() % 3 == 0) Corekit::SaveOptions();
}

// The frame owns the timer; a document without a frame (a test's) has nothing to restart.
void KWDocument::ResetAutoSave() {
    if (auto* host = dynamic_cast<DocumentFrame*>(frame)) host->RestartAutoSaveTimer();
}

bool KWDocument::ShowStartupNotice() {
    BData& options = Corekit::GetOptions();
    if (options.GetInt(kNoticeOption) == 0) return false;
    ShowHtmlDialog(ResourceText(kNoticeText), ResourceText(kNoticeTitleText), nullptr);
    options.SetInt(kNoticeOption, 0);
    return true;
}
