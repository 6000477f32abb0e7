// Opening a user file into a folder of its own and showing it as a list; importing and writing
// the older fixed-block files. A file comes from outside: whatever it holds, a failed read opens
// nothing, leaves the library as it was and tells the user why, after the progress dialog has gone.
#include <memory>
#include <wx/filename.h>
#include <wx/progdlg.h>

#include "corekit/data/BData.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/Failure.h"
#include "corekit/services/MessageBox.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/KWImporter.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kOpenedFileTable = 100;
constexpr int kOpenedFileType = 7362;
constexpr int kFolderGrowth = 16;
constexpr int kOpeningText = 8182;
constexpr int kCannotOpenText = 8183;
constexpr int kSavingText = 8188;
constexpr int kLegacyNotWrittenText = 8668;

// A notice of the text, with the reason below it when there is one.
void Tell(int textId, const wxString& reason = {}) {
    wxString text = ExchangeMessage(textId);
    if (!reason.empty()) text << "\n\n" << reason;
    MessageBox(text, "Message", MessageBoxStyle::Ok, nullptr);
}

// The "Opening" progress dialog when asked for; closed when it goes out of scope or earlier.
class OpeningProgress {
public:
    explicit OpeningProgress(bool shown)
        : m_dialog(shown ? OpenProgressDialog("Opening", ExchangeMessage(kOpeningText)) : nullptr) {}
    ~OpeningProgress() { Close(); }
    OpeningProgress(const OpeningProgress&) = delete;
    OpeningProgress& operator=(const OpeningProgress&) = delete;

    wxProgressDialog* Dialog() const { return m_dialog; }
    BStream::ProgressReporter Reporter() const { return DialogProgress(m_dialog); }
    void Close() {
        CloseProgressDialog(m_dialog);
        m_dialog = nullptr;
    }

private:
    wxProgressDialog* m_dialog;
};

// Deletes a folder a file was read into, with the list of logged changes a table file brings.
void DeleteReadFolder(BData& folder) {
    BData(folder.GetDb(), folder.GetInt(Fid::TxTable)).Delete();
    folder.Delete();
}

// Reads an older file into the table; false after telling the user.
bool ReadLegacyFile(BData& table, const wxString& path, bool showProgress) {
    OpeningProgress progress(showProgress);
    BStream in;
    in.SetProgress(progress.Reporter());
    if (!in.Open(path, BStream::ModeRead, BStream::FormatBytes)) {
        progress.Close();
        Tell(kCannotOpenText);
        return false;
    }
    KWImporter importer;
    const bool read = importer.ImportLegacy(table, in);
    in.Close();
    progress.Close();
    if (!read) Tell(ExchangeText::ReadFailed);
    return read;
}
}  // namespace

bool KWDocument::OpenFile(BCommand* cmd, const wxString& path, bool showProgress) {
    std::unique_ptr<BCommand> command(cmd);
    BData folder(&m_db, m_db.NewTable(kOpenedFileTable, kOpenedFileType, L"Folder", true, kFolderGrowth));
    const wxFileName name(path);
    const wxString extension = name.GetExt().Lower();
    std::vector<int> folders{folder.GetId()};
    bool read = false;
    if (extension == "kwm") {
        read = ReadLegacyFile(folder, path, showProgress);
        if (read) folder.SetString(Fid::TableName, name.GetName());
    } else if (extension == "xml") {
        OpeningProgress progress(showProgress);
        const BeerXmlRead result = ReadBeerXml(folder, path, progress.Dialog());
        progress.Close();
        read = result.ok;
        if (read) folders.insert(folders.end(), result.moreFolders.begin(), result.moreFolders.end());
        else Tell(ExchangeText::ReadFailed, result.reason);
    } else if (extension == "kwmx") {
        OpeningProgress progress(showProgress);
        read = folder.LoadAndApply(path, progress.Reporter());
        progress.Close();
        if (!read) Tell(ExchangeText::ReadFailed);
    } else {
        CorekitError(L"This is not a recognized Kettlewise file format", nullptr);
    }
    if (!read) {
        DeleteReadFolder(folder);
        return false;
    }
    // A file of several record sets shows each in a list of its own. Those lists do not offer to
    // save back to the file: one set written over it would lose the others.
    const bool savesBack = folders.size() == 1;
    bool shownAny = false;
    for (int handle : folders) {
        BData shown(&m_db, handle);
        if (shown.GetInt(Fid::TableType) == RecipeField::TypeId) CleanRecipeFolder(shown);
        // Only what the user changes from here on is a reason to write the file back.
        shown.MarkUnchanged();
        std::unique_ptr<BCommand> show = handle == folders.back() ? std::move(command) : command->Clone();
        show->db = &m_db;
        show->tableHandle = handle;
        show->commandId = shown.GetInt(Fid::TableType);
        show->argument = savesBack ? path : wxString();
        // A folder of a type without a list opens nothing; it is not kept.
        if (OpenTableView(show.get())) {
            show.release();
            shownAny = true;
        } else {
            DeleteReadFolder(shown);
        }
    }
    return shownAny;
}

bool KWDocument::ImportFile(BData& table, const wxString& path, const wxString& folderName, bool showProgress) {
    if (!ReadLegacyFile(table, path, showProgress)) {
        table.Delete();
        return false;
    }
    if (table.GetInt(Fid::TableType) == RecipeField::TypeId) CleanRecipeFolder(table);
    table.SetString(Fid::TableName, folderName);
    return true;
}

bool KWDocument::SaveLegacyFile(BData& table, const wxString& path) {
    wxProgressDialog* progress = nullptr;
    bool opened = false;
    // Written beside the file and renamed over it: a failed write leaves the old file whole.
    const bool written = WriteFileAtomically(path, [&](const wxString& temporaryPath) {
        BStream out;
        if (!out.Open(temporaryPath, BStream::ModeWrite, BStream::FormatBytes)) return false;
        opened = true;
        progress = OpenProgressDialog("Saving", ExchangeMessage(kSavingText));
        out.SetProgress(DialogProgress(progress));
        KWImporter importer;
        const bool exported = importer.ExportLegacy(table, out, table.GetInt(Fid::TableType));
        out.Close();
        return exported && !out.WriteFailed();
    });
    CloseProgressDialog(progress);
    if (!written) Tell(opened ? kLegacyNotWrittenText : kCannotOpenText);
    return written;
}
