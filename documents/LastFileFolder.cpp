#include "documents/LastFileFolder.h"

#include <wx/filefn.h>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"

namespace {
constexpr int kLastFolderOption = 8242;

wxString& Remembered() {
    static wxString folder;
    return folder;
}

wxString DocumentsFolder() {
    wxString folder;
    GetUserDocumentsDir(folder);
    return folder;
}
}  // namespace

wxString GetLastFileFolder() {
    wxString& folder = Remembered();
    if (folder.empty()) folder = Corekit::GetOptions().GetStringValue(kLastFolderOption);
    // A folder deleted since it was remembered (in this run or an earlier one) is not offered.
    if (folder.empty() || !wxDirExists(folder)) folder = DocumentsFolder();
    return folder;
}

void SetLastFileFolder(const wxString& folder) {
    if (folder.empty() || !wxDirExists(folder)) return;
    Remembered() = folder;
    Corekit::GetOptions().SetString(kLastFolderOption, folder);
}
