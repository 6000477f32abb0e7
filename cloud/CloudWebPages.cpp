/*
 * Joins the configured web address and a path as they stand, so the path must bring its own
 * leading slash.
 */
#include "cloud/CloudWebPages.h"

#include "cloud/CloudSettings.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"

wxString CloudWebPage(const wxString& path) {
    wxString site = Corekit::GetOptions().GetStringValue(CloudOption::WebAddress);
    while (site.EndsWith("/")) site.RemoveLast();
    return site + path;
}
