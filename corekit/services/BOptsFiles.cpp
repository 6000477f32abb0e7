// The options file "opts.xml" in the data folder, with its five rotating backups.
#include <random>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include "corekit/services/BOpts.h"
#include "corekit/data/XmlNames.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Folders.h"
#include "corekit/services/PrivateFiles.h"

namespace {
constexpr int kBackups = 5;
const char* const kTag = "Opts";

// The reader takes whatever a file holds, so a file cut short by a crash or a full disk would
// count as read: only a file that closes its "Opts" element is taken.
bool IsCompleteOptionsFile(const wxString& path) {
    if (!wxFileExists(path)) return false;
    wxFFile file(path, "rb");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvISO8859_1)) return false;
    text.Trim();
    return text.Contains("<Opts>") && text.EndsWith("</Opts>");
}

// Reserves a fresh "T-<n>-Opts.xml" in the folder, readable by the user only.
wxString CreateTemporaryFile(const wxString& folder) {
    static std::minstd_rand random(static_cast<unsigned>(NowMs() ^ ::getpid()));
    for (int attempt = 0; attempt < 16; ++attempt) {
        const wxString path = folder + wxString::Format("T-%d-Opts.xml", static_cast<int>(random() % 10000));
        if (CreatePrivateFile(path, true)) return path;
    }
    return wxString();
}
}  // namespace

bool BOpts::LoadOptions() {
    wxString path;
    for (int n = 0; n <= kBackups; ++n) {
        GetOptionsFileName(path, n);
        if (IsCompleteOptionsFile(path) && m_options.LoadXmlFile(path, kTag)) return true;
    }
    GetFilePath(path, true);
    return IsCompleteOptionsFile(path) && m_options.LoadXmlFile(path, kTag);
}

// The options kept out of the file are blanked only for the write and put back at once.
bool BOpts::WriteOptionsFile(const wxString& path) {
    std::vector<wxString> kept(m_keptOutOfFile.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        m_options.GetString(m_keptOutOfFile[i], kept[i]);
        m_options.SetString(m_keptOutOfFile[i], wxString());
    }
    const bool written = m_options.SaveXmlFile(path, kTag);
    for (size_t i = 0; i < kept.size(); ++i) m_options.SetString(m_keptOutOfFile[i], kept[i]);
    return written;
}

bool BOpts::ScrubKeptOptionsFromFiles() const {
    bool scrubbed = true;
    for (int n = 0; n <= kBackups; ++n) {
        wxString path;
        GetOptionsFileName(path, n);
        // Most copies do not exist yet; opening one that is missing would log an error.
        if (!wxFileExists(path)) continue;
        wxFFile file(path, "rb");
        wxString text;
        if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8)) continue;
        file.Close();
        std::string bytes(text.utf8_str());
        const std::string before = bytes;
        for (int id : m_keptOutOfFile) {
            if (!m_options.HasField(id)) continue;
            const std::string tag(XmlElementName(m_options.GetSchema()->FieldById(id)->name).utf8_str());
            const std::regex element("<" + tag + ">[^<]*</" + tag + ">");
            bytes = std::regex_replace(bytes, element, "<" + tag + "></" + tag + ">");
        }
        if (bytes == before) continue;
        // An options copy stays readable by the user only, whatever mode it had.
        scrubbed = WriteFileAtomically(
                       path,
                       [&bytes](const wxString& temporary) {
                           wxFFile out(temporary, "wb");
                           return out.IsOpened() && out.Write(bytes.data(), bytes.size()) == bytes.size() &&
                                  out.Close();
                       },
                       AtomicFileMode::Private) &&
                   scrubbed;
    }
    return scrubbed;
}

// The new options go to a temporary file first; the backups move up one place; the current
// file is copied (not moved) to opts1.xml, and the new file then takes its name in one rename,
// so that "opts.xml" exists at every moment. Any step that fails makes the answer false.
bool BOpts::SaveOptions() {
    wxString folder;
    GetDataDir(folder, false);
    const wxString temporary = CreateTemporaryFile(folder);
    if (temporary.empty()) return false;
    if (!WriteOptionsFile(temporary) || !IsCompleteOptionsFile(temporary)) {
        wxRemoveFile(temporary);
        return false;
    }
    bool rotated = true;
    wxString from, to;
    for (int n = kBackups; n >= 2; --n) {
        GetOptionsFileName(from, n - 1);
        GetOptionsFileName(to, n);
        if (wxFileExists(from) && !wxRenameFile(from, to, true)) rotated = false;
    }
    GetOptionsFileName(from, 0);
    GetOptionsFileName(to, 1);
    if (wxFileExists(from)) {
        if (wxCopyFile(from, to, true))
            ::chmod(to.fn_str(), 0600);
        else
            rotated = false;
    }
    if (!wxRenameFile(temporary, from, true)) {
        wxRemoveFile(temporary);
        return false;
    }
    return rotated;
}

// The user's own formats come from "urpts.bxml"; the application registers the system formats
// afterwards, so those always come first.
bool BOpts::LoadAll() {
    const bool options = LoadOptions();
    wxString path;
    GetFilePath(path, true, "rpts.bxml");
    const bool current = BData(this, GetTable(kCurrentReports)).LoadAndApply(path);
    GetFilePath(path, true, "urpts.bxml");
    BData userFormats(this, NewTable(1, kFormats, L"Report.Formats", false, 16));
    const bool formats = userFormats.LoadAndApply(path);
    Formats().AppendTable(userFormats, 0);
    SortFormats();
    // The formats table holds copies: the records read and their table go.
    for (int i = 0; i < userFormats.TableSize(); ++i) BData(this, userFormats.TableGetAt(i)).Delete();
    userFormats.Delete();
    return options || current || formats;
}

bool BOpts::SaveAll() {
    const bool options = SaveOptions();
    wxString path;
    GetFilePath(path, false, "rpts.bxml");
    const bool current = BData(this, GetTable(kCurrentReports)).SaveTable(path);
    BData userFormats(this, NewTable(1, kFormats, L"Report.Formats", false, 16));
    BData formats = Formats();
    for (int i = 0; i < formats.TableSize(); ++i) {
        BData format(this, formats.TableGetAt(i));
        if (format.GetInt(kFormatSystem) == 0) userFormats.TableAddItem(format.GetId());
    }
    GetFilePath(path, false, "urpts.bxml");
    const bool saved = userFormats.SaveTable(path);
    userFormats.Delete();  // it only refers to the formats
    return options || current || saved;
}
