/*
 * Shows the library's records of one type beside the exchange's and copies records between the
 * two. The layout builds both lists around a column of buttons, and the change rule fills them,
 * using a flag in the dialog's record to tell the first change from later ones. That record is the
 * shared state: it holds the chosen type, the filter text and the links to the tables behind the
 * lists. Uploads go through the document's cloud client, while a download copies records already
 * in the database and sends no request.
 */
#include "cloud/ui/ExchangeDialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "brewing_ui/PageParts.h"
#include "cloud/CloudClient.h"
#include "cloud/ExchangeLists.h"
#include "corekit/data/BData.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"

namespace {
namespace E = ExchDataField;
using namespace ExchangeControl;
constexpr int kGap = 2;
constexpr int kSpacer = 20;
constexpr int kNoteWidth = 380;

// Null when the pane has no such control or the control is not a list, so callers test the result
// before using it.
SListCtrl* List(SPanel* pane, int fieldId) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, fieldId)); }

// A heading over one list field; the list takes the column's room.
wxSizer* ListColumn(SPanel* pane, BData* record, int headingRid, int fieldId) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const wxString heading = ResourceText(headingRid);
    SGroup title(0, heading.wc_str(), wxVERTICAL, kGap, 0);
    column->Add(title.CreateSizer(pane, record, 0), 0, wxEXPAND);
    constexpr int kListFlags = int{FieldExpand} | int{FieldMultiSelect} | int{FieldGreyExtra};
    // When no control can be made for the field, the column keeps its heading and has no list.
    if (wxSizer* list = record->CreateFieldControl(pane, fieldId, kListFlags, nullptr))
        column->Add(list, 1, wxEXPAND | wxALL, kGap);
    return column;
}

wxSizer* ButtonColumn(SPanel* pane, BData* record) {
    SGroup buttons(0, nullptr, wxVERTICAL, kGap, 0);
    AddToolButton(&buttons, UploadButton, 0);
    AddToolButton(&buttons, DownloadButton, 0);
    // A spacer of 40 units (twice kSpacer) sets the busy animation apart from the two buttons.
    buttons.AddItem(kSpacer * 2, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    buttons.AddItem(BusyAnimation, nullptr, 0, int{SGroup::Animation} | int{SGroup::LargeIcon}, 0, nullptr, 0, 0);
    return buttons.CreateSizer(pane, record, 0);
}

wxSizer* NotesRow(SPanel* pane) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int rid : {ExchangeText::LocalNote, ExchangeText::CloudNote}) {
        auto* note = new wxStaticText(pane, wxID_ANY, ResourceText(rid));
        // The wrap width is given in device-independent pixels and scaled by FromDIP, so the notes
        // break at about the same place on screens of different density.
        note->Wrap(pane->FromDIP(kNoteWidth));
        row->Add(note, 1, wxALL, kGap * 2);
    }
    return row;
}

SAnimation* Busy(SPanel* pane) { return dynamic_cast<SAnimation*>(SPanel::FindControl(pane, BusyAnimation)); }

void Announce(int rid) { MessageBox(ResourceText(rid), "Kettlewise", MessageBoxStyle::Ok); }
}  // namespace

void AttachExchangeDialog() {
    // The buttons are registered under the same template id as the layout and the change rule, so
    // all of them serve one dialog.
    pages::AttachPage(E::TypeId, ExchDataLayout, ExchDataOnChange);
    pages::AttachHandler(E::TypeId, UploadButton, ExchDataUpload);
    pages::AttachHandler(E::TypeId, DownloadButton, ExchDataDownload);
}

wxSizer* ExchDataLayout(SPanel* pane, BData* record, int) {
    // Everything below works through the record's database, so a missing or invalid record gives
    // no layout at all.
    if (!pane || !record || !record->IsValid()) return nullptr;
    // The cloud list's table is of the dialog's own type; it holds records of the nine.
    record->GetDb()->SetHeldTypes(E::TypeId, E::Types);
    auto* box = new wxBoxSizer(wxVERTICAL);
    SGroup top(0, L"", wxHORIZONTAL, kGap, 0);
    pages::AddFields(top, {E::ExchType});
    top.AddItem(kSpacer, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    pages::AddFields(top, {E::Filter});
    pages::Place(box, top, pane, record);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    // Both lists have proportion 1 and the button column between them 0, so the lists share the
    // spare width equally and the buttons keep their own size.
    lists->Add(ListColumn(pane, record, ExchangeText::LocalHeading, E::LocalTable), 1, wxEXPAND);
    lists->Add(ButtonColumn(pane, record), 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    lists->Add(ListColumn(pane, record, ExchangeText::CloudHeading, E::CloudTable), 1, wxEXPAND);
    box->Add(lists, 1, wxEXPAND | wxALL, kGap);
    box->Add(NotesRow(pane), 0, wxEXPAND | wxALL, kGap);

    // The pane reads texts with the whole dialog; the filter acts on every keystroke.
    if (wxWindow* filter = SPanel::FindControl(pane, E::Filter))
        filter->Bind(wxEVT_TEXT, [pane](wxCommandEvent& event) {
            // Skip lets the text control go on with its normal handling of the event. The transfer
            // test then ignores text that changes while values are being moved between record and
            // controls, which is no typing of the user's.
            event.Skip();
            if (!SPanel::IsTransferring()) pane->UpdateControls(E::Filter);
        });
    return box;
}

void ExchDataOnChange(SPanel* pane, BData* record, int fieldId) {
    if (!pane || !record || !record->IsValid()) return;
    // The flag is 0 until the first change, so that change fills the lists whatever field caused
    // it. Later only a new type does: with the flag at 1, a change of the filter text skips this
    // block.
    if (fieldId == E::ExchType || !record->GetInt(E::Flag)) {
        // Read before the flag is set on the next line, else it would be false even on the first
        // run and the lists would never get their filters.
        const bool first = !record->GetInt(E::Flag);
        record->SetInt(E::Flag, 1);
        const int type = ExchangeRecordType(*record);
        FillLocalExchangeList(*record, type);
        // The exchange's records of the type chosen before go with it.
        BData(record->GetDb(), record->GetLink(E::CloudTable)).ClearTable(false);
        // The name filters are added once. They are given the record itself, so they need no
        // replacing when the type changes, and adding them again would pile up filters on the same
        // lists.
        if (first)
            for (int id : {E::LocalTable, E::CloudTable})
                if (SListCtrl* list = List(pane, id)) list->AddFilter(new BFilter(ExchangeNameFilter, record));
        ReloadExchangeLists(pane);
        // Asked for last, when the exchange's old records are cleared and the library's records of
        // the new type are already on show.
        RequestCloudExchangeList(pane, *record, type);
    }
    // A separate test and not an else: when the first change is one of the filter, both blocks
    // run.
    if (fieldId == E::Filter) {
        // The typed text is still only in the control. It is copied into the record first, because
        // the name filter works from the record when the lists reload.
        SDX from(pane);
        from.fromWindow = true;
        record->TransferFromWindow(&from, E::Filter);
        ReloadExchangeLists(pane);
    }
}

void RequestCloudExchangeList(SPanel* pane, BData& record, int recordType) {
    KWDocument* doc = KWDocument::Of(record);
    if (auto* client = doc ? dynamic_cast<CloudClient*>(doc->GetCloud()) : nullptr)
        client->GetExchangeData(record.GetDb(), recordType, record.GetId(), pane);
    if (SAnimation* busy = Busy(pane)) {
        busy->Show();
        busy->Play();
    }
}

// The lists change only as the service answers: an upload it took joins the exchange's list.
bool ExchDataUpload(int, SPanel* pane, BData* record) {
    // A null record gives no document and so no client, which means the test below also protects
    // the uses of record in the loop.
    KWDocument* doc = record ? KWDocument::Of(*record) : nullptr;
    auto* client = doc ? dynamic_cast<CloudClient*>(doc->GetCloud()) : nullptr;
    SListCtrl* local = List(pane, E::LocalTable);
    if (!client || !local) return true;
    const std::vector<int> selected = local->GetSelectedRecords();
    SLog(L"Uploading %d items...", static_cast<int>(selected.size()));
    for (size_t i = 0; i < selected.size(); ++i) {
        // The third argument is true for the last item only: with three selected it is false,
        // false, true. With none selected the loop does not run and nothing is sent.
        BData item(record->GetDb(), selected[i]);
        client->PutExchangeData(item, i + 1 == selected.size(), pane, record->GetId());
    }
    return true;
}

bool ExchDataDownload(int, SPanel* pane, BData* record) {
    SListCtrl* cloudList = List(pane, E::CloudTable);
    if (!record || !record->IsValid() || !cloudList) return true;
    BDb* db = record->GetDb();
    const int type = ExchangeRecordType(*record);
    // Two tables receive each download: the library's own table for the chosen type, and the table
    // the record links to for the local list.
    BData library(db, db->GetTable(type));
    BData local(db, record->GetLink(E::LocalTable));
    const std::vector<int> selected = cloudList->GetSelectedRecords();
    SLog(L"Downloading %d items...", static_cast<int>(selected.size()));
    for (int handle : selected) {
        BData exchanged(db, handle);
        // A record of another type than the chosen one is passed over, since the library table
        // here is for that type alone. Without such a table nothing is added.
        if (exchanged.GetSchemaId() != type || !library.IsTable()) continue;
        // The library's new record is the one the local list shows: the list owns nothing.
        BData added(db, exchanged.Duplicate());
        // The exchange id is cleared on the copy only, so the record in the exchange's list keeps
        // its own.
        added.SetInt(Fid::CloudId, 0);
        library.TableAddItem(added.GetId());
        added.SetInt(Fid::Extra, 1);
        local.TableAppend(added.GetId());
        // The exchange's record gets the same mark as the new copy. Both lists are created with
        // FieldGreyExtra, and the reload after the loop brings them up to date with the marks.
        exchanged.SetInt(Fid::Extra, 1);
    }
    ReloadExchangeLists(pane);
    Announce(ExchangeText::Downloaded);
    return true;
}
