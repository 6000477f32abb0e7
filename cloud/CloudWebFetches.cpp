// The document's web fetches on the real client: the version file through the queue, the news,
// the add-on list and add-on files at once. Only https sources are fetched, and an error page
// never takes the place of a file.
#include "cloud/CloudWebFetches.h"

#include <wx/filefn.h>

#include "cloud/CloudClient.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "documents/AddOnFiles.h"

namespace WebFetch {

wxString Address(const wxString& source, const wxString& serviceAddress, const wxString& downloadFolder) {
    if (source.empty()) return {};
    wxString address;
    if (source.StartsWith("/"))
        address = serviceAddress + source;
    else if (IsFullAddress(source))
        address = source;
    else if (downloadFolder.EndsWith("/"))
        address = downloadFolder + source;
    return address.StartsWith("https://") ? address : wxString();
}

int Result(int transferResult, long httpStatus) {
    if (transferResult != 0) return transferResult;
    return httpStatus >= 400 ? kHttpError : 0;
}

}  // namespace WebFetch

namespace {
wxString AddressOf(const wxString& source) {
    const BData& options = Corekit::GetOptions();
    return WebFetch::Address(source, options.GetStringValue(CloudOption::ServiceAddress),
                             options.GetStringValue(CloudOption::DownloadFolder));
}
}  // namespace

bool CloudClient::FetchLater(BCommand* answer, const wxString& source) {
    const wxString address = AddressOf(source);
    if (address.empty()) return false;
    Fetch(address, wxString(), answer);
    return true;
}

int CloudClient::FetchFile(const wxString& source, const wxString& localPath) {
    const wxString address = AddressOf(source);
    if (address.empty()) return WebFetch::kRefusedSource;
    wxString kept;
    long status = 0;
    // The transfer fills the status: it must run before the status is read.
    const int transfer = Download(address, wxString(), kept, true, &status);
    int result = WebFetch::Result(transfer, status);
    if (result == 0 && !wxRenameFile(kept, localPath, true)) result = WebFetch::kNotStored;
    // Whatever did not reach its place leaves nothing in the working folder.
    if (!kept.empty() && wxFileExists(kept)) wxRemoveFile(kept);
    return result;
}

int CloudClient::FetchText(const wxString& source, wxString& text) {
    const wxString address = AddressOf(source);
    if (address.empty()) return WebFetch::kRefusedSource;
    wxString reply;
    long status = 0;
    const int transfer = Download(address, wxString(), reply, false, &status);
    const int result = WebFetch::Result(transfer, status);
    if (result == 0) text = reply;
    return result;
}
