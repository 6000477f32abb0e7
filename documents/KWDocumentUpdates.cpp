// The maker's version file, downloaded installers and the news: the answers of the web fetches.
#include <algorithm>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Random.h"
#include "corekit/ui/HtmlDialog.h"
#include "documents/DocumentCloud.h"
#include "documents/KWDocument.h"
#include "documents/NewsFile.h"
#include "documents/ProgramVersion.h"
#include "documents/VersionCompare.h"

namespace {
constexpr int kCompareVersionCommand = 8960;
constexpr int kTitleText = 8246;
constexpr int kNoNewerVersionText = 8335;
constexpr int kTransferFailedText = 9907;
constexpr int kInstallerKeptText = 8964;
constexpr int kLastNewsOption = 9912;
// In bytes: a download of 9,999 counts as a failed transfer, one of 10,000 is accepted.
constexpr long kSmallestInstaller = 10'000;

// The whole file, empty when it cannot be read.
std::string ReadBytes(const wxString& path, size_t limit = std::string::npos) {
    wxFile file;
    if (!wxFileExists(path) || !file.Open(path)) return {};
    const wxFileOffset length = file.Length();
    // Length answers a negative value on failure, which the cast below would turn into an enormous
    // size.
    if (length <= 0) return {};
    std::string bytes(std::min<size_t>(static_cast<size_t>(length), limit), '\0');
    const ssize_t read = file.Read(bytes.data(), bytes.size());
    // A short read leaves only the bytes that arrived, a failed one (negative) an empty string.
    bytes.resize(read > 0 ? static_cast<size_t>(read) : 0);
    return bytes;
}

}  // namespace

// Queues the fetch and returns at once. The command carries userAsked along, and CompareVersion
// reads it to decide whether a failure or a lack of news is told.
void KWDocument::RequestVersionCheck(bool userAsked) {
    auto* cmd = new BCommand;
    cmd->commandId = kCompareVersionCommand;
    cmd->document = this;
    cmd->db = &m_db;
    cmd->userAsked = userAsked ? 1 : 0;
    // When there is no cloud object or FetchLater answers false, the command still belongs to this
    // method and is freed here; otherwise it must not be touched again.
    if (!m_cloud || !m_cloud->FetchLater(cmd, "/Updates/new_version_mac64.txt")) delete cmd;
}

// Answers true only when a newer version was announced. The argument of the command is the path of
// the fetched file.
bool KWDocument::CompareVersion(BCommand* cmd) {
    const bool asked = cmd->userAsked != 0;
    if (cmd->transferResult != 0) {
        // A check nobody asked for fails quietly.
        if (asked) ShowHtmlDialog(ResourceText(kTransferFailedText), "Kettlewise", nullptr);
        return false;
    }
    const std::string bytes = ReadBytes(cmd->argument);
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for invalid bytes, so an unreadable, empty or garbled file
    // counts as no newer version and is not compared.
    if (!text.empty() && IsNewerVersion(text, kProgramVersionText)) {
        ShowHtmlDialog(VersionAnnouncement(text), ResourceText(kTitleText), nullptr);
        return true;
    }
    if (asked) MessageBox(ResourceText(kNoNewerVersionText), "Kettlewise", MessageBoxStyle::Ok);
    return false;
}

bool KWDocument::DownloadInstaller(BCommand* cmd) {
    const wxString& downloaded = cmd->argument;
    // The order matters: for a missing file GetSize answers wxInvalidSize, the largest value,
    // which would pass the size test.
    if (cmd->transferResult != 0 || !wxFileExists(downloaded) || wxFileName::GetSize(downloaded) < kSmallestInstaller) {
        ShowHtmlDialog(ResourceText(kTransferFailedText), "Kettlewise", nullptr);
        return true;
    }
    // The version comes from the server: it names the file only when it cannot change the folder.
    const wxString version = IsPlainVersionText(cmd->newName) ? cmd->newName : wxString();
    wxString installer;
    GetReportsDir(installer);
    // With an accepted version 2.1 the file becomes Kettlewise2.1.dmg; with a refused one it is
    // plain Kettlewise.dmg.
    installer += "Kettlewise" + version + ".dmg";
    // An older file of that name is overwritten. If the rename fails, the user is told the path
    // where the download still lies.
    if (!wxRenameFile(downloaded, installer, true)) installer = downloaded;
    ConfirmInstall(installer);
    return true;
}

// Nothing downloaded is ever started by the program: the user runs the installer, knowing
// where it came from.
void KWDocument::ConfirmInstall(const wxString& installerPath) {
    wxString text = ResourceText(kInstallerKeptText);
    text.Replace("%s", installerPath, false);
    MessageBox(text, "Kettlewise", MessageBoxStyle::Ok);
}

// Looks for news on about one call in n: n = 1 passes each time, and n below 1 switches the check
// off before the modulo could divide by zero. True means that a new serial was recorded, even if
// its text is empty and no dialog appeared.
bool KWDocument::CheckNews(int n) {
    if (n < 1 || RandomDraw() % n != 0) return false;
    wxString path;
    if (!FetchIntoUpdates("/News/news.txt", "news.txt", path)) return false;
    NewsFile news;
    if (!ReadNewsFile(ReadBytes(path, 64 + kNewsBytes), news)) {
        wxRemoveFile(path);
        return false;
    }
    BData& options = Corekit::GetOptions();
    // Serials must rise: after 12 has been recorded, 12 is ignored and 13 is accepted.
    if (news.serial <= options.GetInt(kLastNewsOption)) return false;
    // Recorded before the dialog opens, so the same item is not shown a second time.
    options.SetInt(kLastNewsOption, static_cast<int>(news.serial));
    wxRemoveFile(path);
    if (!news.html.empty()) ShowHtmlDialog(wxString(news.html.c_str(), wxConvLibc), ResourceText(kTitleText), nullptr);
    return true;
}
