// Restoring a zip backup. The zip comes from outside: it is checked and unpacked whole into a
// staging folder, and only a complete, intact set replaces the library's files (through the
// recoverable switch of RestoreSwitch.h). Then the program ends without saving, so the next
// start loads the restored files.
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SFrame.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "documents/LastFileFolder.h"
#include "documents/RestoreSwitch.h"
#include "documents/ZipBackupTexts.h"
#include "documents/ZipEntryCheck.h"

namespace {
constexpr int kOpenFileCommand = 7362;
constexpr int kOfferBackupText = 10039;
constexpr int kBackupButtonText = 10037;
constexpr int kSkipButtonText = 10038;
constexpr int kRestoredText = 10041;
constexpr int kRestoringText = 10045;
constexpr int kSecondButton = 16;

wxString Listed(const std::vector<wxString>& lines) {
    wxString text;
    for (const wxString& line : lines) text << "\n" << line;
    return text;
}

// Every name once, in the order of its first entry (a later entry of a name replaces its file).
std::vector<wxString> Distinct(const std::vector<wxString>& names) {
    std::vector<wxString> distinct;
    for (const wxString& name : names)
        if (std::ranges::find(distinct, name) == distinct.end()) distinct.push_back(name);
    return distinct;
}

bool FlushToDisk(wxFFile& file) { return file.Flush() && ::fsync(::fileno(file.fp())) == 0; }
}  // namespace

bool KWDocument::RestoreDialog(BCommand* cmd) {
    wxWindow* parent = cmd ? cmd->frame : nullptr;
    const wxString backup = ResourceText(kBackupButtonText), skip = ResourceText(kSkipButtonText);
    // Whichever button: the restore goes on, the first makes a backup before.
    if (HtmlMessageBox(ResourceText(kOfferBackupText), backup.wc_str(), skip.wc_str()) != kSecondButton)
        BackupDialog(cmd, true);
    const FileChoice choice = AskFileChoice(QuestionKind::OpenFile, ResourceMenuName(kOpenFileCommand),
                                            ResourceText(kZipWildcardText), GetLastFileFolder(), parent, "filedlg");
    SetLastFileFolder(choice.folder);
    if (!choice.ok) return true;
    LibraryReplaceScope replacing(*this);
    if (!CloseEveryView() || !RestoreBackup(choice.path, m_dataFolder)) return true;
    ShowHtmlDialog(ResourceText(kRestoredText), "Kettlewise", parent);
    // The data in memory is the old library's: nothing of it may be written over the new files.
    ClearSaveFlag();
    if (SFrame* main = frame) main->CallAfter([main] { main->Close(true); });
    return true;
}

bool KWDocument::RestoreBackup(const wxString& zipPath, const wxString& folder) {
    wxLogNull quiet;  // a failure is told once, below
    const ZipDirectory directory = ReadZipDirectory(zipPath);
    if (!directory.readable) {
        TellZipFailure(wxString::Format("%s cannot be opened as a zip file.", zipPath));
        return false;
    }
    std::vector<wxString> refused = directory.refused;
    for (const wxString& name : directory.names)
        if (wxDirExists(folder + name) || folder + name + "/" == RestoreStagingFolder(folder))
            refused.push_back(name + " (the name of a folder in the data folder)");
    if (!refused.empty()) {
        TellZipFailure("These entries are not plain files and nothing was restored:" + Listed(refused));
        return false;
    }
    if (directory.names.empty()) {
        TellZipFailure(zipPath + " holds no files.");
        return false;
    }
    if (!ClearRestoreStaging(folder) || !wxFileName::Mkdir(RestoreNewFolder(folder), 0700, wxPATH_MKDIR_FULL)) {
        TellZipFailure("No room could be made in the data folder to unpack the zip file.");
        return false;
    }
    const wxString problem = UnpackToStaging(zipPath, folder, directory.names);
    if (!problem.empty()) {
        ClearRestoreStaging(folder);
        TellZipFailure(problem + "\nNothing was restored.");
        return false;
    }
    if (!SwitchLibraryFiles(folder, Distinct(directory.names))) {
        TellZipFailure("The library's files could not be replaced; they are as they were.");
        return false;
    }
    return true;
}

// Unpacks every entry into the staging folder; what went wrong, empty when every entry came
// out whole with its checksum right.
wxString KWDocument::UnpackToStaging(const wxString& zipPath, const wxString& folder,
                                     const std::vector<wxString>& names) {
    wxFFileInputStream file(zipPath, "rb");
    if (!file.IsOk()) return zipPath + " cannot be opened.";
    wxZipInputStream zip(file);
    wxProgressDialog* progress = OpenProgressDialog(ResourceText(kRestoringText), ResourceText(kRestoringText));
    wxString problem;
    size_t index = 0;
    for (std::unique_ptr<wxZipEntry> entry; problem.empty() && (entry.reset(zip.GetNextEntry()), entry); ++index) {
        const wxString name = entry->GetInternalName();
        if (index >= names.size() || name != names[index] || entry->IsDir()) {
            problem = name + " is not listed in the zip file's directory.";
            break;
        }
        const wxFileOffset size = entry->GetSize();
        const wxFileOffset written = ExtractZipEntry(zip, RestoreNewFolder(folder) + name, progress, size);
        if (written < 0 || written != size) problem = name + " is damaged or cut short in the zip file.";
    }
    if (problem.empty() && (index != names.size() || zip.GetLastError() != wxSTREAM_EOF))
        problem = zipPath + " cannot be read to its end.";
    CloseProgressDialog(progress);
    return problem;
}

wxFileOffset KWDocument::ExtractZipEntry(wxZipInputStream& zip, const wxString& path, wxProgressDialog* progress,
                                         wxFileOffset size) {
    wxFFile file(path, "wb");
    if (!file.IsOpened()) return -1;
    char buffer[kZipBlockSize];
    wxFileOffset written = 0;
    for (;;) {
        const size_t got = zip.Read(buffer, sizeof buffer).LastRead();
        if (got == 0) break;
        if (file.Write(buffer, got) != got) return -1;
        written += static_cast<wxFileOffset>(got);
        if (progress && size > 0) progress->Update(static_cast<int>(std::min(size, written) * kZipProgressRange / size));
    }
    // The stream reports a wrong checksum or a cut-short entry as a read error at its end.
    if (zip.GetLastError() == wxSTREAM_READ_ERROR || !FlushToDisk(file) || !file.Close()) return -1;
    return written;
}
