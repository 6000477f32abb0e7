#pragma once
// Where the document's web fetches go, and how their transfers answer.
#include <wx/string.h>

namespace WebFetch {
// libcurl's codes the web fetches answer besides the transfer's own: a source that would not
// go over https (nothing is sent), an HTTP error status (nothing is stored), a download that
// could not be moved to its place.
constexpr int kRefusedSource = 1;
constexpr int kHttpError = 22;
constexpr int kNotStored = 23;

// The address of a source: "/..." on the service's address, a full address as it is, anything
// else a file of the download folder (an address ending in "/"). Empty when the result is not
// an https address.
wxString Address(const wxString& source, const wxString& serviceAddress, const wxString& downloadFolder);
// A finished transfer's answer: an error page counts as a failed fetch.
int Result(int transferResult, long httpStatus);
}  // namespace WebFetch
