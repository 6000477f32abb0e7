// The help pages the resources name, and the links between them.
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Help.h"
#include "corekit/services/ResourceChecker.h"

namespace {
// A page that cannot be opened reads as empty text and so yields no link problems.
wxString ReadPage(const wxString& path) {
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened()) file.ReadAll(&text, wxConvUTF8);
    return text;
}

// A link stays inside the help folder: a plain file name beside the page, with an optional anchor.
void CheckLinks(const wxString& folder, const wxString& page, std::vector<wxString>& problems) {
    // Group 2 is the link itself; only values in double quotes match.
    static const wxRegEx kLink("(href|src)[[:space:]]*=[[:space:]]*\"([^\"]*)\"", wxRE_ADVANCED | wxRE_ICASE);
    wxString text = ReadPage(folder + page);
    while (kLink.Matches(text)) {
        size_t start = 0, length = 0;
        kLink.GetMatch(&start, &length, 0);
        // The link hops.htm#aroma is checked as hops.htm, while #aroma alone leaves nothing and is
        // passed over.
        const wxString target = kLink.GetMatch(text, 2).BeforeFirst('#');
        if (target.Contains(":") || target.Contains("/") || target.Contains("\\"))
            problems.push_back(page + ": link \"" + target + "\" leaves the help folder");
        else if (!target.empty() && !wxFileExists(folder + target))
            problems.push_back(page + ": link to missing \"" + target + "\"");
        // Match positions count from the start of the remaining text, so the part already searched
        // is cut off. A match is never empty, which makes the loop end.
        text = text.Mid(start + length);
    }
}
}  // namespace

// Works in two passes: first the menus' Help Names, then the links inside the pages found in the
// help folder. The list comes back empty when neither pass finds a problem.
std::vector<wxString> CheckHelpPages(BResource& resources) {
    std::vector<wxString> problems;
    BData menus(&resources, resources.GetTable(BResource::kMenus));
    for (int handle : menus.TableItems()) {
        const BData menu(&resources, handle);
        const wxString topic = menu.GetStringValue(Fid::ResHelpName);
        if (topic.empty()) continue;
        // Tested before the lookup, so a name such as ../x is reported and not searched for
        // outside the help folder.
        if (topic.Contains("/") || topic.Contains("\\") || topic.Contains(".."))
            problems.push_back(wxString::Format("Menu %d: Help Name \"%s\" is not a plain name",
                                                menu.GetInt(BResource::kRidField), topic));
        else if (!wxFileExists(GetHelpPagePath(topic)))
            problems.push_back(wxString::Format("Menu %d: no help page for \"%s\"", menu.GetInt(BResource::kRidField),
                                                topic));
    }
    const wxString folder = GetResourcesFolder() + "help/";
    if (!wxFileExists(folder + "index.htm")) problems.push_back("no help/index.htm");
    wxArrayString pages;
    if (wxDirExists(folder)) wxDir::GetAllFiles(folder, &pages, "*.htm", wxDIR_FILES);
    // Directory order is not fixed; sorting keeps the reports in the same order from run to run.
    pages.Sort();
    for (const wxString& path : pages) CheckLinks(folder, wxFileNameFromPath(path), problems);
    return problems;
}
