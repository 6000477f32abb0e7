/*
 * Leads from a resource's Help Name to a topic, from there to a page path and, if that page
 * exists, to a file URL. The topic hops gives help/hops.htm, or help/hops.html when the first is
 * missing.
 */
#include "corekit/services/Help.h"

#include <wx/filefn.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"

wxString GetHelpTopic(int rid) {
    wxString topic;
    GetResourceText(rid, Fid::ResHelpName, topic);
    return topic.empty() ? wxString("index") : topic;
}

wxString GetHelpPagePath(const wxString& topic) {
    const wxString base = GetResourcesFolder() + "help/" + topic;
    return wxFileExists(base + ".htm") ? base + ".htm" : base + ".html";
}

void GetHelpUrl(wxString& url, const wxString& topic) {
    const wxString path = GetHelpPagePath(topic);
    url = wxFileExists(path) ? "file://" + path : wxString();
}

bool HasHelpTopic(int rid) {
    wxString topic;
    return rid == 0 || (GetResourceText(rid, Fid::ResHelpName, topic) && !topic.empty());
}

bool IsBrowserUrl(const wxString& url) {
    const wxString lower = url.Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://") || lower.StartsWith("file://");
}
