#include "corekit/ui/SListCtrl.h"

#include <algorithm>
#include <wx/menu.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BFilter.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/Appearance.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STheme.h"

namespace {
wxMenu* s_itemMenu = nullptr;
wxMenu* s_headerMenu = nullptr;

constexpr int kTableGrowth = 16;
}  // namespace

SListCtrl::SListCtrl(BData& sourceTable, SListColumns* columns, wxWindow* parent, int id, const wxPoint& pos,
                     const wxSize& size, long style, BFilter* filter, const wxValidator& validator,
                     const wxString& name)
    : wxListCtrl(parent, id, pos, size, style, validator, name), m_columns(columns) {
    BDb* db = sourceTable.GetDb();
    m_table.Attach(db, db->NewTable(sourceTable.GetInt(Fid::TID), sourceTable.GetInt(Fid::TableType),
                                    sourceTable.TGetName().wc_str(), false, kTableGrowth));
    m_source = sourceTable.GetId();
    SetImageList(ResourceIcons().GetImageList(), wxIMAGE_LIST_SMALL);
    if (m_columns) {
        m_columns->FillListCtrl(this);
        SetSortArrow(m_columns->GetCurrentColumn(), m_columns->IsSortAscending() ? 0 : 1);
    }
    SetItemCount(m_table.TableSize());
    m_filter = filter;
    BindEvents();
    Reload();
}

SListCtrl::~SListCtrl() {
    m_table.Delete();
    while (BFilter* node = m_filter) {
        m_filter = node->next;
        delete node;
    }
}

void SListCtrl::BindEvents() {
    Bind(wxEVT_MOTION, &SListCtrl::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &SListCtrl::OnRightDown, this);
    Bind(wxEVT_MOUSEWHEEL, &SListCtrl::OnWheel, this);
    // A turn over the column headers is the list's to judge, as one over its rows is: the rows'
    // window hands its turns to the list already, the header's keeps them.
    for (wxWindow* part : GetChildren())
        if (part != GetTargetWindow())
            part->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { GetEventHandler()->ProcessEvent(event); });
    Bind(wxEVT_SET_FOCUS, &SListCtrl::OnFocus, this);
    Bind(wxEVT_LIST_COL_CLICK, &SListCtrl::OnColumnClick, this);
    Bind(wxEVT_LIST_COL_END_DRAG, &SListCtrl::OnColumnEndDrag, this);
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, &SListCtrl::OnColumnRightClick, this);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &SListCtrl::OnItemRightClick, this);
}

int SListCtrl::ItemType() const { return m_table.GetInt(Fid::TableType); }

int SListCtrl::RecordAt(long row) const {
    if (row < 0 || row >= m_table.TableSize() || row >= GetItemCount()) return 0;
    const int handle = m_table.TableGetAt(static_cast<int>(row));
    const BData record(m_table.GetDb(), handle);
    return record.IsValid() && MayShow(record) ? handle : 0;
}

// A handle freed since the reload may name a record of another kind now: only what the table
// may hold is shown.
bool SListCtrl::MayShow(const BData& record) const {
    // Folders of the list carry the item type as theirs.
    if (record.IsTable()) return record.GetInt(Fid::TableType) == ItemType();
    const int type = record.GetSchemaId();
    const std::vector<int>& held = m_table.GetDb()->GetHeldTypes(ItemType());
    if (!held.empty()) return std::find(held.begin(), held.end(), type) != held.end();
    // A table of references (search results) lists records of any type.
    return type == ItemType() || !BData(m_table.GetDb(), m_source).GetInt(Fid::OwnData);
}

void SListCtrl::Reload() {
    BData source(m_table.GetDb(), m_source);
    void* user = m_filter && m_filter->userData ? m_filter->userData : static_cast<void*>(&source);
    m_table.CopyFiltered(source, m_filter, user);
    if (sorted && m_columns) m_table.SortTable(m_columns->GetSortOrder());
    RefreshItems();
}

void SListCtrl::RefreshItems() {
    const int size = m_table.TableSize();
    SetItemCount(size);
    const long top = std::max(0L, static_cast<long>(GetTopItem()));
    const long bottom = std::min(top + GetCountPerPage(), static_cast<long>(size) - 1);
    if (bottom >= top) wxListCtrl::RefreshItems(top, bottom);
    Refresh();
}

void SListCtrl::ReloadKeepSelection() {
    BDb* db = m_table.GetDb();
    BData kept(db, db->NewTable(m_table.GetInt(Fid::TID), ItemType(), m_table.TGetName().wc_str(), false,
                                kTableGrowth));
    const long top = GetTopItem();
    GetSelections(kept);
    DeselectAll();
    Reload();
    SelectRecords(kept);
    if (top >= 0 && top < GetItemCount()) EnsureVisible(top);
    kept.Delete();
}

void SListCtrl::RefreshColumns() {
    if (m_columns) {
        m_columns->FillListCtrl(this);
        SetSortArrow(m_columns->GetCurrentColumn(), m_columns->IsSortAscending() ? 0 : 1);
    }
    ReloadKeepSelection();
}

void SListCtrl::SetSortArrow(int column, int direction) {
    if (!sorted || column < 0 || column >= GetColumnCount()) return;
    int image = -1;
    if (direction >= 0) {
        const BResource* res = Corekit::Get().m_resource;
        const int rid = !res ? -1 : (direction == 0 ? res->GetUpRid() : res->GetDownRid());
        image = rid > 0 ? ResourceIcons().GetIconIndex(rid) : -1;
    }
    wxListItem item;
    item.SetMask(wxLIST_MASK_IMAGE);
    item.SetImage(image);
    SetColumn(column, item);
}

void SListCtrl::SortByColumn(int column) {
    if (!sorted || !m_columns || column < 0 || column >= m_columns->GetCount()) return;
    if (column == m_columns->GetCurrentColumn()) {
        m_columns->ToggleSortDirection();
    } else {
        SetSortArrow(m_columns->GetCurrentColumn(), -1);
        m_columns->SetCurrentColumn(column);
    }
    SetSortArrow(column, m_columns->IsSortAscending() ? 0 : 1);
    m_columns->UpdateSortOrder();
    ReloadKeepSelection();
}

void SListCtrl::AddFilter(BFilter* filter) {
    filter->next = m_filter;
    m_filter = filter;
    Reload();
}

BFilter* SListCtrl::PopFilter() {
    BFilter* head = m_filter;
    if (head) {
        m_filter = head->next;
        head->next = nullptr;
    }
    return head;
}

long SListCtrl::GetFirstSelected() const { return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

int SListCtrl::GetSelectedRecord() const { return RecordAt(GetFirstSelected()); }

bool SListCtrl::GetSelections(BData& table) const {
    table.ClearTable(false);
    table.SetInt(Fid::TableType, ItemType());
    for (int handle : GetSelectedRecords()) table.TableAddItem(handle);
    return table.TableSize() > 0;
}

std::vector<int> SListCtrl::GetSelectedRecords() const {
    std::vector<int> records;
    for (long row = GetFirstSelected(); row >= 0; row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (const int handle = RecordAt(row)) records.push_back(handle);
    return records;
}

void SListCtrl::SelectAll() {
    for (long row = 0; row < GetItemCount(); ++row) SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void SListCtrl::DeselectAll() {
    const long state = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    for (long row = GetFirstSelected(); row >= 0; row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        SetItemState(row, 0, state);
}

void SListCtrl::SelectItem(int row, bool only) {
    const int count = GetItemCount();
    if (only) DeselectAll();
    if (count == 0) return;
    if (row < 0) {
        DeselectAll();
        row = 0;
    }
    // A row past the end, the one just past it included, selects the last row: a caller that
    // removed the last row and selects "the same position" lands on the new last row.
    if (row >= count) row = count - 1;
    const long state = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    SetItemState(row, state, state);
}

void SListCtrl::SelectFirst() {
    if (GetItemCount() > 0) SelectItem(0, true);
}

void SListCtrl::SelectRecord(int handle, bool only) {
    const int row = handle ? m_table.TableIndexOf(handle) : -1;
    if (row >= 0)
        SelectItem(row, only);
    else if (only)
        DeselectAll();
}

void SListCtrl::SelectRecords(const BData& table) {
    for (int i = 0; i < table.TableSize(); ++i)
        if (const int row = m_table.TableIndexOf(table.TableGetAt(i)); row >= 0) SelectItem(row, false);
}

void SListCtrl::EnsureRecordVisible(int handle) {
    if (const int row = handle ? m_table.TableIndexOf(handle) : -1; row >= 0) EnsureVisible(row);
}

void SListCtrl::SetItemMenu(wxMenu* menu) { s_itemMenu = menu; }
void SListCtrl::SetHeaderMenu(wxMenu* menu) { s_headerMenu = menu; }

wxMenu* SListCtrl::HeaderMenuForClick() const { return GetId() == kPickListId ? nullptr : s_headerMenu; }

wxMenu* SListCtrl::ItemMenuForClick() const { return rowMenus ? s_itemMenu : nullptr; }

bool SListCtrl::PassesWheelToParent(int rotation) const {
    const int count = GetItemCount();
    if (count == 0 || GetCountPerPage() >= count) return true;
    const long top = GetTopItem();
    if (rotation > 0) return top <= 0;
    return top + GetCountPerPage() >= count;
}

void SListCtrl::ShowRowTip(long row) {
    if (row == m_tipRow) return;
    const int handle = RecordAt(row);
    if (!handle) {
        m_tipRow = -1;
        UnsetToolTip();
        return;
    }
    m_tipRow = row;
    wxString tip;
    BData(m_table.GetDb(), handle).GetTipText(tip);
    SetToolTip(tip);
}

wxString SListCtrl::OnGetItemText(long row, long column) const {
    wxString text;
    const int handle = RecordAt(row);
    if (!handle || !m_columns || column < 0 || column >= m_columns->GetCount()) return text;
    const BData record(m_table.GetDb(), handle);
    // A folder has no fields of the item type: its name stands in the first column.
    if (record.IsTable()) return column == 0 ? record.TGetName() : text;
    record.ToString(m_columns->GetFieldId(static_cast<int>(column)), text, TextWithUnits);
    return text;
}

int SListCtrl::OnGetItemImage(long row) const {
    const int handle = RecordAt(row);
    return handle ? BData(m_table.GetDb(), handle).GetIconIndex() : -1;
}

wxItemAttr* SListCtrl::OnGetItemAttr(long row) const {
    const int handle = RecordAt(row);
    if (markCustom && handle && BData(m_table.GetDb(), handle).GetInt(Fid::Extra) > 0)
        m_attr.SetTextColour(Theme().GetTextColour(STheme::TextDim));
    else if (IsDarkMode())
        m_attr.SetTextColour(Theme().GetTextColour(STheme::TextForm));
    else
        m_attr.SetTextColour(GetForegroundColour());
    return &m_attr;
}

void SListCtrl::OnMotion(wxMouseEvent& event) {
    if (FieldTipSwitches().onLists) {
        int flags = 0;
        ShowRowTip(HitTest(event.GetPosition(), flags));
    }
    event.Skip();
}

void SListCtrl::PopupAt(wxMenu* menu, const wxPoint& at) {
    if (menu) PopupMenu(menu, at);
}

void SListCtrl::OnRightDown(wxMouseEvent& event) {
    int flags = 0;
    const long row = HitTest(event.GetPosition(), flags);
    if (rowMenus && (row < 0 || (flags & wxLIST_HITTEST_ONITEMRIGHT))) {
        DeselectAll();
        PopupAt(ItemMenuForClick(), event.GetPosition());
        return;
    }
    event.Skip();
}

void SListCtrl::OnWheel(wxMouseEvent& event) {
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL && PassesWheelToParent(event.GetWheelRotation()))
        event.ResumePropagation(999);
    event.Skip();
}

void SListCtrl::OnFocus(wxFocusEvent& event) {
    if (auto* pane = dynamic_cast<SPanel*>(GetParent())) pane->RememberFocus();
    event.Skip();
}

void SListCtrl::OnColumnClick(wxListEvent& event) { SortByColumn(event.GetColumn()); }

void SListCtrl::OnColumnEndDrag(wxListEvent& event) {
    const int column = event.GetColumn();
    const int width = GetColumnWidth(column);
    if (m_columns && column >= 0 && column < m_columns->GetCount() && width > 0) m_columns->SetWidth(column, width);
    event.Skip();
}

void SListCtrl::OnColumnRightClick(wxListEvent& event) { PopupAt(HeaderMenuForClick(), event.GetPoint()); }

void SListCtrl::OnItemRightClick(wxListEvent& event) {
    if (rowMenus) PopupAt(ItemMenuForClick(), event.GetPoint());
    event.Skip();
}
