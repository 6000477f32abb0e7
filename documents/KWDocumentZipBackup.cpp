// The zip backup: the library's files, saved first as at exit, packed under their bare names
// into a zip that appears under its name only when it is complete.
#include <algorithm>
#include <memory>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "corekit/data/BData.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/Questions.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "documents/LastFileFolder.h"
#include "documents/ZipBackupTexts.h"

namespace {
// Started empty in every run, rebuilt from elsewhere, or kept in files of their own.
constexpr int kNotBackedUp[] = {7488, 8344, 8890, 8894, 8903, 8904, 8954, 9057};
constexpr int kSaveTitleText = 8692;
constexpr int kBackupNameText = 10159;
constexpr int kBackupDoneText = 10036;
constexpr int kBackupBeforeRestoreText = 10049;
}  // namespace

std::vector<wxString> KWDocument::BackupFileNames() {
    std::vector<wxString> names;
    for (int handle : m_db.GetRegisteredTables()) {
        BData table(&m_db, handle);
        if (table.IsTable() && std::ranges::find(kNotBackedUp, table.GetInt(Fid::TableType)) == std::end(kNotBackedUp))
            names.push_back(table.TableFileName() + ".kwmx");
    }
    // These two are listed whether they exist or not; WriteZipEntry passes over a missing file.
    names.push_back("opts.xml");
    names.push_back("DefRecipe.kwopt");
    return names;
}

void KWDocument::SaveAsAtExit() {
    // With the flag cleared, as after a restore, memory must not overwrite the files, so the
    // backup then packs what is already on disk.
    if (!SaveFlag()) return;
    Corekit::SaveOptions();
    SaveAll();
}

// Asks for the target, writes the zip and reports success. False covers both a cancelled dialog
// and a failed backup. A null command is allowed and leaves the dialogs without a parent frame.
bool KWDocument::BackupDialog(BCommand* cmd, bool beforeRestore) {
    const FileChoice choice = AskFileChoice(QuestionKind::SaveFile, ResourceText(kSaveTitleText),
                                            ResourceText(kZipWildcardText), GetLastFileFolder(),
                                            cmd ? cmd->frame : nullptr, "filedlg",
                                            beforeRestore ? wxString() : ResourceText(kBackupNameText));
    SetLastFileFolder(choice.folder);
    if (!choice.ok || !WriteBackup(choice.path)) return false;
    ShowHtmlDialog(ResourceText(beforeRestore ? kBackupBeforeRestoreText : kBackupDoneText), "Kettlewise",
                   cmd ? cmd->frame : nullptr);
    return true;
}

bool KWDocument::WriteBackup(const wxString& zipPath) {
    wxLogNull quiet;  // a failure is told once, below
    SaveAsAtExit();   // the notes and the options live in memory until saved
    // Declared outside the lambda so that the dialog is closed after each of its early returns; it
    // is still null if the temporary file could not be opened.
    wxProgressDialog* progress = nullptr;
    const bool written = WriteFileAtomically(zipPath, [&](const wxString& temporary) {
        wxFFileOutputStream file(temporary, "wb");
        if (!file.IsOk()) return false;
        wxZipOutputStream zip(file);
        progress = OpenProgressDialog("Saving", ResourceText(kSavingText));
        // Only a negative result stops the backup; 0, as for a missing file, lets the loop go on.
        for (const wxString& name : BackupFileNames())
            if (WriteZipEntry(zip, name, progress) < 0) return false;
        // The zip is closed first because that writes its central directory into the file; closing
        // the file then flushes it. A failure of either makes the whole write fail.
        return zip.Close() && file.Close();
    });
    CloseProgressDialog(progress);
    if (!written) TellZipFailure(wxString::Format("%s could not be written.", zipPath));
    return written;
}

// Answers the bytes packed, 0 for a missing source, or -1 once the zip can no longer be completed
// properly.
wxFileOffset KWDocument::WriteZipEntry(wxZipOutputStream& zip, const wxString& name, wxProgressDialog* progress) {
    const wxString source = m_dataFolder + name;
    if (!wxFileExists(source)) return 0;
    wxFFile file(source, "rb");
    if (!file.IsOpened()) return 0;
    const wxFileOffset length = file.Length();
    // PutNextEntry takes ownership of the entry, even when it fails, so it is not deleted here.
    // The entry has the bare name, which the restore appends to its folder, and the time of the
    // backup rather than that of the file.
    auto* entry = new wxZipEntry(name, wxDateTime(wxLongLong(NowMs())));
    if (!zip.PutNextEntry(entry)) return -1;
    char buffer[kZipBlockSize];
    wxFileOffset written = 0;
    for (size_t got; (got = file.Read(buffer, sizeof buffer)) > 0;) {
        if (!zip.WriteAll(buffer, got)) return -1;
        written += static_cast<wxFileOffset>(got);
        // Multiplied before dividing, since written / length in whole numbers would stay 0 until
        // the end; half the file gives half of kZipProgressRange.
        if (progress && length > 0) progress->Update(static_cast<int>(written * kZipProgressRange / length));
    }
    // Read answers 0 both at the end of the file and on an error, so only this check tells a whole
    // entry from a broken one.
    if (file.Error() || !zip.CloseEntry()) return -1;
    return written;
}
