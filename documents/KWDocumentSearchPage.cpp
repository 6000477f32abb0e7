// The page of the search view: the one search record's settings above the results. Every
// change is stored at once and searched again in every view.
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"

using namespace SearchSettingsField;

namespace {
constexpr int kKeywordsHeading = 8886;

// A text field is read with the whole pane; the keywords are read at every keystroke, so the
// results follow the typing.
void SearchWhileTyping(SPanel* panel) {
    wxWindow* keywords = SPanel::FindControl(panel, Keywords);
    if (!keywords) return;
    keywords->Bind(wxEVT_TEXT, [panel](wxCommandEvent& event) {
        event.Skip();
        if (SPanel::IsTransferring() || !panel->HasData()) return;
        SDX from(panel);
        from.fromWindow = true;
        panel->GetWorkingCopy().TransferFromWindow(&from, Keywords);
        panel->UpdateControls(Keywords);
    });
}
}  // namespace

wxSizer* KWDocument::LayoutSearchPage(SPanel* panel, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto keywords = pages::List(kKeywordsHeading);
    pages::AddFields(*keywords, {Keywords}, pages::kStretch);
    pages::Place(box, *keywords, panel, record, 1);
    // Each row's fields side by side: a grid would stack them under each other.
    auto where = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*where, {FirstFlag, SecondFlag});
    pages::Place(box, *where, panel, record);
    auto mode = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*mode, {Mode, Count});
    pages::Place(box, *mode, panel, record);
    SearchWhileTyping(panel);
    return box;
}

void KWDocument::OnSearchPageUpdate(SPanel* panel, BData* record, int) {
    if (!panel || !record || !record->IsValid()) return;
    pages::Enable(panel, record, Count, record->GetInt(Mode) > 0);
    // The stored search record follows the page at once: no command, no undo.
    BData& stored = panel->GetRecord();
    if (stored.IsValid() && stored.GetId() != record->GetId()) stored.CopyFromRecord(*record);
    if (SDocument* document = record->GetDb() ? record->GetDb()->document : nullptr) document->UpdateAllViews(nullptr);
}

void KWDocument::AttachSearchPage() { pages::AttachPage(TypeId, LayoutSearchPage, OnSearchPageUpdate); }
