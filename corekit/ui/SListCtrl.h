#pragma once
#include <vector>
#include <wx/listctrl.h>

#include "corekit/data/BData.h"

class BFilter;
class SListColumns;
class wxMenu;

// The rows of one table through its column set. The list never copies records: its working
// table holds the handles of the source's items that pass the filter chain, in display order,
// and the virtual control asks for the text of visible rows only. Callers change the source and
// call Reload (or ReloadKeepSelection) to show the change.
class SListCtrl : public wxListCtrl {
public:
    // Report mode with virtual items is what every caller passes.
    static constexpr long kDefaultStyle = wxLC_REPORT | wxLC_VIRTUAL;
    // The pick list of forms: it shows no header menu.
    static constexpr int kPickListId = 3540;

    SListCtrl(BData& sourceTable, SListColumns* columns, wxWindow* parent, int id,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = kDefaultStyle, BFilter* filter = nullptr, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = wxListCtrlNameStr);
    ~SListCtrl() override;

    void Reload();
    // Reloads and selects again the records still shown, keeping the first visible row in view.
    void ReloadKeepSelection();
    // Rebuilds the columns and reloads the rows.
    virtual void RefreshColumns();
    void RefreshItems();
    // Header image of the column: none for a negative direction, "Up" for 0, "Down" above 0.
    void SetSortArrow(int column, int direction);
    // A header click: the current column reverses, another column becomes current.
    void SortByColumn(int column);

    // The filter heads the chain and is owned by the list from now on; the list reloads.
    void AddFilter(BFilter* filter);
    // Takes the head off the chain; the caller owns it again.
    BFilter* PopFilter();

    long GetFirstSelected() const;
    int GetSelectedRecord() const;
    // Empties the table and appends the selected live records in row order; true when any.
    bool GetSelections(BData& table) const;
    // Handles of the selected records in list order.
    virtual std::vector<int> GetSelectedRecords() const;
    void SelectAll();
    void DeselectAll();
    void SelectItem(int row, bool only);
    void SelectFirst();
    void SelectRecord(int handle, bool only);
    void SelectRecords(const BData& table);
    void EnsureRecordVisible(int handle);

    // The record of a row, 0 when the row is out of range or its handle no longer names a live
    // record of a type the list's table holds (a freed handle may have been reused for another
    // record): the item type, or the types the database names for it.
    int RecordAt(long row) const;

    // Set once by the application's frame; not owned.
    static void SetItemMenu(wxMenu* menu);
    static void SetHeaderMenu(wxMenu* menu);
    // The menu a right click on a header shows: none for the pick list.
    wxMenu* HeaderMenuForClick() const;
    // The menu a right click on a row or the empty area shows: none unless row menus are on.
    wxMenu* ItemMenuForClick() const;
    // Whether a vertical wheel turn (positive: up) should scroll the enclosing pane instead.
    bool PassesWheelToParent(int rotation) const;
    // Shows the tool tip of the row (a hit-test result); -1 and rows without a record clear it.
    void ShowRowTip(long row);

    BData& GetTable() { return m_table; }
    const BData& GetTable() const { return m_table; }
    SListColumns* GetColumns() const { return m_columns; }
    int GetSourceTable() const { return m_source; }
    long GetTipRow() const { return m_tipRow; }

    bool sorted = true;       // false keeps the source order and ignores header clicks
    bool rowMenus = false;    // right clicks show the process-wide row menu
    bool markCustom = false;  // rows of records whose _Extra_ is above 0 are grey

protected:
    wxString OnGetItemText(long row, long column) const override;
    int OnGetItemImage(long row) const override;
    wxItemAttr* OnGetItemAttr(long row) const override;

private:
    void BindEvents();
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnColumnEndDrag(wxListEvent& event);
    void OnColumnRightClick(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);
    int ItemType() const;
    bool MayShow(const BData& record) const;
    void PopupAt(wxMenu* menu, const wxPoint& at);

    BData m_table;
    int m_source = 0;
    SListColumns* m_columns = nullptr;
    BFilter* m_filter = nullptr;
    long m_tipRow = -1;
    mutable wxItemAttr m_attr;
};
