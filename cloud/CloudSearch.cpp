// The search of the service's recipe collection: the request of one page and its reply, which
// fills the results table and tells the pane that asked how many were found.
#include "cloud/CloudSearch.h"

#include "cloud/CloudClient.h"
#include "cloud/CloudProtocol.h"
#include "cloud/CloudRecipeReading.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"

namespace {
namespace F = CloudSearchField;
constexpr int kSearchType = 11;

struct Paging {
    int page = 0;
    int search = 0;
};

// One state for the whole process: CloudSearchPages changes it, Search copies it into the request,
// and OnSearch compares the copy with it.
Paging& Pages() {
    static Paging paging;
    return paging;
}

wxString Flag(const BData& settings, int id) { return FormNumber(settings.GetInt(id) != 0 ? 1 : 0); }

// The leading decimal number of a reply line; 0 when there is none.
int Decimal(const wxString& line) {
    long value = 0;
    // ToLong succeeds only when the whole line is a number, so "12 found" gives 0.
    return line.ToLong(&value) ? static_cast<int>(value) : 0;
}

wxString StatusText(int count, bool more) {
    using namespace CloudSearchText;
    // A count below 1 takes this text whatever the reply says about further pages.
    if (count < 1) return ResourceText(NoResults);
    return wxString::Format(ResourceText(more ? MorePages : AllShown), count);
}
}  // namespace

int CloudSearchPages::Current() { return Pages().page; }

// The new number makes replies to earlier searches stale, which OnSearch then drops. Next leaves
// the number alone, so further pages still belong to the same search.
void CloudSearchPages::StartNew() {
    Pages().page = 0;
    ++Pages().search;
}

void CloudSearchPages::Next() { ++Pages().page; }

int CloudSearchPages::Latest() { return Pages().search; }

// The settings record takes the text even without a pane; with one, the text is carried into the
// control, which is shown before the layout is redone so that it gets its room.
void searchpane::ShowStatus(wxWindow* pane, BData& settings, const wxString& text) {
    settings.SetString(F::Status, text);
    if (!pane) return;
    SDX to(pane);
    settings.TransferToWindow(&to, F::Status);
    if (wxWindow* status = SPanel::FindControl(pane, F::Status)) {
        status->Show();
        pane->Layout();
    }
}

void searchpane::SetBusy(wxWindow* pane, bool busy) {
    auto* animation = pane ? dynamic_cast<SAnimation*>(SPanel::FindControl(pane, CloudSearchControl::Busy)) : nullptr;
    if (!animation) return;
    if (busy) {
        animation->Show();
        animation->Play();
    } else {
        animation->Stop();
        animation->Hide();
    }
}

void searchpane::EnableNextPage(wxWindow* pane, bool enable) {
    if (wxWindow* button = pane ? SPanel::FindControl(pane, CloudSearchControl::NextPage) : nullptr) button->Enable(enable);
}

void CloudClient::Search(BData& settings, wxWindow* pane) {
    auto request = std::make_unique<SearchRequest>(kSearchType, "/DSearch.php");
    request->db = settings.GetDb();
    request->recordId = settings.GetId();
    request->pane = pane;
    request->page = CloudSearchPages::Current();
    // The page and the search number are copied because both may move on before the reply comes;
    // OnSearch has to work with those that were sent.
    request->search = CloudSearchPages::Latest();
    wxString term;
    settings.ToString(F::Term, term, 0);
    // The order and number of values have to match the protocol's field names: SetPostFields pairs
    // them by position and leaves the body unset when the lengths differ.
    const std::vector<wxString> values = {term,
                                          Flag(settings, F::AllGrain),
                                          Flag(settings, F::PartialMash),
                                          Flag(settings, F::Extract),
                                          Flag(settings, F::Cider),
                                          Flag(settings, F::Mead),
                                          Flag(settings, F::Wine),
                                          FormNumber(request->page),
                                          FormNumber(settings.GetInt(F::Sort)),
                                          "0"};
    request->SetPostFields(ProtocolFieldNames(kSearchType), values);
    Queue(std::move(request));
}

// Runs from the stale check through the status lines to the result blocks, and each way out calls
// Finish once. The two number lines have to be read before the blocks, as all of them come from
// the same stream.
void CloudClient::OnSearch(CloudRequest& reply) {
    auto* request = dynamic_cast<SearchRequest*>(&reply);
    // The reply of a search the user has since replaced by another touches nothing.
    if (!request || request->search != CloudSearchPages::Latest()) {
        Finish(reply, true);
        return;
    }
    BData results(m_db, m_db->GetTable(F::ResultsTable));
    // Only the first page empties the table; later pages append to it. This comes before the
    // success check, so a failed first page leaves no results of the previous search behind.
    if (request->page == 0 && results.IsTable()) results.ClearTable(false);
    // The pane, and the working copy it owns, may have gone since the search was sent.
    wxWindow* pane = request->RecordStillThere() ? request->pane.get() : nullptr;
    // Without a pane this stands on record 0, so it is used only where the pane has been tested.
    BData settings(request->db, pane ? request->recordId : 0);
    searchpane::SetBusy(pane, false);
    if (!CheckSuccess(*request)) {
        if (pane) searchpane::ShowStatus(pane, settings, ResourceText(CloudSearchText::Failed));
        Finish(*request, false);
        return;
    }
    wxString line;
    if (!request->ReadLine(line)) {
        Finish(*request, false);
        return;
    }
    // Counts across the pages so far. With a page size of, say, 50, page 1 and a line of 51 give
    // 101, which becomes 100 below when more pages follow.
    int count = Decimal(line) + CloudSearchPages::PageSize * request->page;
    if (!request->ReadLine(line)) {
        Finish(*request, false);
        return;
    }
    const bool more = Decimal(line) != 0;
    if (more) --count;
    if (pane) {
        searchpane::ShowStatus(pane, settings, StatusText(count, more));
        searchpane::EnableNextPage(pane, more);
    }
    if (results.IsTable()) {
        // No count bounds the loop: it ends at the first block that cannot be read whole, which is
        // also how the end of the reply shows. Since a record is made before each read, the last
        // one is always left over and deleted.
        for (;;) {
            BData found(m_db, m_db->NewRecordById(CloudField::TypeId));
            const bool read = ReadSummaryBlock(*request, found, true);
            // A block without a recipe id names no recipe: it is passed over.
            if (read && found.GetInt(CloudField::ServerId) != 0)
                results.TableAppend(found.GetId());
            else
                found.Delete();
            if (!read) break;
        }
    }
    m_document.RefreshViews(nullptr);
    Finish(*request, false);
}
