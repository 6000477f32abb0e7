#pragma once
// The search of the service's recipe collection, page by page, and what its replies show in the
// search pane above the results list. One page counter serves every search pane of the process:
// a new search sets it to 0, the next-page button adds 1.
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "cloud/CloudRequest.h"

class BData;

namespace CloudSearchField {
constexpr int SettingsTypeId = 8904;
constexpr int ResultsTable = 8903;
constexpr int Term = 8905;
constexpr int AllGrain = 8907;
constexpr int PartialMash = 8908;
constexpr int Extract = 8909;
constexpr int Sort = 8910;
constexpr int Status = 8935;
constexpr int Cider = 9795;
constexpr int Mead = 9796;
constexpr int Wine = 9797;
}  // namespace CloudSearchField

namespace CloudSearchControl {
constexpr int Busy = 8720;
constexpr int NewSearch = 8919;
constexpr int NextPage = 8936;
}  // namespace CloudSearchControl

namespace CloudSearchText {
constexpr int Heading = 8918;
constexpr int Searching = 8937;
constexpr int MorePages = 8938;  // "%d": the results so far
constexpr int NoResults = 8943;
constexpr int AllShown = 8944;  // "%d": the results in all
constexpr int Failed = 9970;
}  // namespace CloudSearchText

namespace CloudSearchPages {
constexpr int PageSize = 25;
// The page the next search request asks for.
int Current();
// A new search: page 0; the replies of every earlier search are dropped from now on.
void StartNew();
void Next();
// The search that requests sent now belong to.
int Latest();
}  // namespace CloudSearchPages

// A search request keeps its page and its search, so that its reply counts by them whatever
// was asked since, and the pane that asked, which may close before the reply arrives.
class SearchRequest : public CloudRequest {
public:
    using CloudRequest::CloudRequest;

    int page = 0;
    int search = 0;
    wxWeakRef<wxWindow> pane;
};

// What the pane shows of the search's state.
namespace searchpane {
// The status field of the pane's record gets the text, and its control shows it.
void ShowStatus(wxWindow* pane, BData& settings, const wxString& text);
// The busy animation shown and running, or stopped and hidden.
void SetBusy(wxWindow* pane, bool busy);
void EnableNextPage(wxWindow* pane, bool enable);
}  // namespace searchpane
