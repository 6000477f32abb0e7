/*
 * Builds the pane that starts cloud searches and pages through their results. AttachSearchPane
 * hooks the layout, change and button callbacks to the pane's record type. Both ways to search set
 * the page state in CloudSearchPages first and then go through SendSearch, which hands the
 * criteria record to the document's cloud client and shows the pane as busy. A new search also
 * empties the results list, and a changed criterion disables the next page button.
 */
#include "cloud/ui/SearchPane.h"

#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/toplevel.h>

#include "brewing_ui/PageParts.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudSearch.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"

namespace {
namespace F = CloudSearchField;
namespace C = CloudSearchControl;
constexpr int kGap = 2;

// The results list of the frame's active view, when that view shows them, is emptied at once:
// the reply of page 0 frees the records it shows.
void EmptyShownResults(SPanel* pane, KWDocument& doc) {
    // The command serves only as a key here: its frame member tells the document which of its
    // frames is meant.
    BCommand from;
    from.frame = wxGetTopLevelParent(pane);
    DocumentFrame* frame = doc.GetFrameOf(from);
    SView* view = frame ? frame->GetActiveView() : nullptr;
    // The active view may show something else, or have no list pane; its rows then stay untouched.
    if (!view || view->GetViewType() != F::ResultsTable || !view->GetListPane()) return;
    if (SListCtrl* list = view->GetListPane()->GetList()) list->DeleteAllItems();
}

bool SendSearch(SPanel* pane, BData* record) {
    KWDocument* doc = KWDocument::Of(*record);
    if (auto* client = doc ? dynamic_cast<CloudClient*>(doc->GetCloud()) : nullptr) client->Search(*record, pane);
    searchpane::SetBusy(pane, true);
    searchpane::ShowStatus(pane, *record, ResourceText(CloudSearchText::Searching));
    return true;
}
}  // namespace

void AttachSearchPane() {
    pages::AttachPage(F::SettingsTypeId, SearchPaneLayout, SearchPaneChanged);
    // The button and the term field share one handler, so both start at the first page.
    for (int id : {C::NewSearch, F::Term}) pages::AttachHandler(F::SettingsTypeId, id, NewCloudSearch);
    pages::AttachHandler(F::SettingsTypeId, C::NextPage, NextCloudSearchPage);
}

wxSizer* SearchPaneLayout(SPanel* pane, BData* record, int) {
    if (!pane || !record || !record->IsValid()) return nullptr;
    auto* box = new wxBoxSizer(wxVERTICAL);
    const auto term = pages::Grid(CloudSearchText::Heading);
    pages::AddFields(*term, {F::Term}, int{FieldSearch} | pages::kStretch);
    box->Add(term->CreateSizer(pane, record, 0), 1, wxEXPAND | wxALL, kGap);
    // The search box reports the Enter key as a search of its own.
    if (wxWindow* searchBox = SPanel::FindControl(pane, F::Term))
        searchBox->Bind(wxEVT_SEARCH, [pane](wxCommandEvent&) {
            // The transfer comes before the search so that the working copy handed over holds the
            // term just typed.
            pane->TransferData(true);
            NewCloudSearch(F::Term, pane, &pane->GetWorkingCopy());
        });

    const auto kinds = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*kinds, {F::Extract, F::PartialMash, F::AllGrain, F::Cider, F::Mead, F::Wine, F::Sort});
    pages::Place(box, *kinds, pane, record);

    const auto state = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*state, {F::Status});
    state->AddItem(C::Busy, nullptr, 0, SGroup::Animation, 0, nullptr, 0, 0);
    AddPageButton(state.get(), C::NewSearch, 0);
    AddPageButton(state.get(), C::NextPage, 0);
    pages::Place(box, *state, pane, record);
    return box;
}

// The criteria no longer match the results shown, so a further page of them would mix two
// searches.
void SearchPaneChanged(SPanel* pane, BData*, int) { searchpane::EnableNextPage(pane, false); }

bool NewCloudSearch(int, SPanel* pane, BData* record) {
    if (!pane || !record || !record->IsValid()) return true;
    CloudSearchPages::StartNew();
    // The list is emptied before the request goes out, so no row still points at a record when the
    // reply frees it.
    if (KWDocument* doc = KWDocument::Of(*record)) EmptyShownResults(pane, *doc);
    return SendSearch(pane, record);
}

bool NextCloudSearchPage(int, SPanel* pane, BData* record) {
    if (!pane || !record || !record->IsValid()) return true;
    // The shown results stay while the next page is fetched; only the page state moves on.
    CloudSearchPages::Next();
    return SendSearch(pane, record);
}
