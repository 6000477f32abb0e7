// Loading the library at start-up: every root table of this build in creation order, under a
// splash window with a gauge when the splash image is there.
#include <algorithm>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/splash.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/IconFiles.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"
#include "documents/RecipeArchive.h"
#include "documents/RootTables.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kSplashId = 1494;
constexpr int kGaugeId = 1934;
constexpr int kGaugeRange = 1000;
constexpr int kBackupCountOption = 7527;
constexpr int kArchiveScanOption = 9080;
constexpr int kLoadFailedText = 6559;
constexpr int kCloudSearchTable = 8904;
// Tables that start empty in every run: inventory, search results, cloud search results and
// cloud downloads.
constexpr int kNeverLoaded[] = {7488, 8890, 8903, 8954};

wxString BackupFolder() {
    wxString folder;
    GetAppDataDir(folder, false);
    return folder;
}

BStream::ProgressReporter GaugeReporter(wxGauge* gauge) {
    if (!gauge) return {};
    return [gauge](int percent) { gauge->SetValue(percent * kGaugeRange / 100); };
}
}  // namespace

void KWDocument::LoadData() {
    LoadWithSplash();
    // The cloud list starts at its root.
    if (IsRootTableOfThisBuild(kCloudTable)) BData(&m_db, m_db.GetTable(kCloudTable)).SetInt(Fid::TExtra, 0);
    FirstArchiveScan();
}

void KWDocument::FirstArchiveScan() {
    BData& options = Corekit::GetOptions();
    BData archive(&m_db, m_db.GetTable(ArchiveField::TypeId));
    if (!IsRootTableOfThisBuild(ArchiveField::TypeId) || IsTableHeldBack(ArchiveField::TypeId) ||
        options.GetInt(kArchiveScanOption) != 0 || archive.TableSize() > 0)
        return;
    options.SetInt(kArchiveScanOption, 1);  // set first: the scan runs once per data folder
    ArchiveFolderTree(BData(&m_db, m_db.GetTable(RecipeField::TypeId)), "/");
}

void KWDocument::LoadWithSplash() {
    wxString path;
    GetIconPath(path, "Splash", -1);
    wxImage image;
    if (wxFileExists(path)) {
        wxLogNull quiet;
        image.LoadFile(path);
    }
    wxGauge* gauge = nullptr;
    if (image.IsOk()) {
        m_splash = new wxSplashScreen(wxBitmap(image), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0, nullptr,
                                      kSplashId, wxDefaultPosition, wxDefaultSize,
                                      wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
        gauge = new wxGauge(m_splash->GetSplashWindow(), kGaugeId, kGaugeRange, wxPoint(290, 182), wxSize(200, 24),
                            wxGA_HORIZONTAL | wxGA_SMOOTH, wxDefaultValidator, "gauge");
        gauge->SetValue(0);
        // A click or key closes a splash screen by itself; this one stays until the load ends.
        m_splash->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { m_splash->Hide(); });
        // An error box while the splash stays on top would be hidden behind it.
        SetSplashHider([this] {
            if (m_splash) m_splash->Hide();
        });
        m_splash->Show();
        gauge->Show();
        wxYieldIfNeeded();
    }
    {
        wxLogNull quiet;  // a table that does not load says so in its own message
        for (int table : m_db.GetRegisteredTables()) {
            if (m_splash) wxYieldIfNeeded();
            LoadRootTable(table, gauge);
        }
    }
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
    if (m_splash) {
        SetSplashHider(nullptr);
        m_splash->Hide();
        m_splash->Destroy();
        m_splash = nullptr;
    }
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
}

void KWDocument::LoadRootTable(int tableHandle, wxGauge* gauge) {
    BData table(&m_db, tableHandle);
    if (!table.IsTable()) return;
    const int type = table.GetInt(Fid::TableType);
    if (!IsRootTableOfThisBuild(type) || std::ranges::find(kNeverLoaded, type) != std::end(kNeverLoaded)) return;
    const wxString tableFile = BData::BuildTablePath(m_dataFolder, table.TableFileName(), 0, ".kwmx");
    if (!wxDirExists(m_dataFolder) || !wxDirExists(BackupFolder())) {
        // Nothing loads without both folders; a file the run did not read is never written over.
        if (wxFileExists(type == ArchiveField::TypeId ? m_dataFolder + "Archive.kwmx" : tableFile))
            m_failedTables.insert(type);
        return;
    }
    if (type == ArchiveField::TypeId) {
        // An index that exists but could not be read must not be rewritten from an empty table.
        if (!LoadArchive(table, false) && wxFileExists(m_dataFolder + "Archive.kwmx")) m_failedTables.insert(type);
        return;
    }
    if (type == SearchSettingsField::TypeId || type == kCloudSearchTable) {
        LoadSearchSettings(table, gauge);
        return;
    }
    if (!LoadOrdinaryTable(table, gauge)) {
        const wxString name = table.TGetName();
        CorekitError(GetResourceString(Corekit::GetResource(), kLoadFailedText).wc_str(), name.wc_str());
    }
    CleanRecipeFolder(table);
}

// The record store falls back from the table file to the backups, then to the shipped copy.
// A table that loaded from none of them while its file exists is held back from every save,
// and its changes are logged nowhere, so the file stays as it is.
bool KWDocument::LoadOrdinaryTable(BData& table, wxGauge* gauge) {
    const wxString tableFile = BData::BuildTablePath(m_dataFolder, table.TableFileName(), 0, ".kwmx");
    const bool fileThere = wxFileExists(tableFile);
    const int backups = Corekit::GetOptions().GetInt(kBackupCountOption);
    if (table.LoadTableWithBackup(m_dataFolder, BackupFolder(), ".kwmx", backups, GaugeReporter(gauge))) return true;
    table.SetString(Fid::TxPath, wxString());
    table.SetInt(Fid::Dirty, 0);  // what a failed read put in was taken out again: nothing changed
    if (fileThere) m_failedTables.insert(table.GetInt(Fid::TableType));
    return false;
}

void KWDocument::LoadSearchSettings(BData& table, wxGauge* gauge) {
    table.ClearTable(false);
    const bool loaded = LoadOrdinaryTable(table, gauge);
    if (loaded && table.TableSize() > 0) return;
    // The one record the search page edits; made by the program, so nothing the next save must
    // write (a held-back file keeps its own).
    {
        BDb::CoveredChange made(&m_db);
        table.TableAddItem(m_db.NewRecordById(table.GetInt(Fid::TableType)));
    }
    table.SetInt(Fid::Dirty, 0);
}

bool KWDocument::IsTableHeldBack(int tableId) const { return m_failedTables.count(tableId) != 0; }
