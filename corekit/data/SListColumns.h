#pragma once
#include <vector>
#include <wx/string.h>

#include "corekit/data/BObject.h"

class BSchema;
class BStream;
class wxListCtrl;
class wxWindow;

// The column set of a record list: which fields are shown, in which order, how wide, with
// which titles, and the keys the list is sorted by. Lists of one record type share one set,
// which the database keeps and saves with the user's column layouts.
class SListColumns : public BObject {
public:
    // Appends a column; widthChars is in character cells, sortKey 0 means the column's own field.
    void AddColumn(int fieldId, int widthChars, int sortKey, const wchar_t* title);
    // The current column's key first, then the other columns' keys in column order.
    void UpdateSortOrder();
    void ToggleSortDirection();
    bool IsSortAscending() const;
    bool ReplaceField(int oldFieldId, int newFieldId);
    int IndexOf(int fieldId) const;
    void GetColumnTitle(int index, wxString& out) const;
    void GetColumns(std::vector<int>& fieldIds, std::vector<int>& widthChars) const;
    // Rebuilds the set from chosen fields, keeping the widths of fields known before.
    void SetColumns(const std::vector<int>& fieldIds, BSchema* schema, const std::vector<int>& knownIds,
                    const std::vector<int>& knownWidthChars);
    void Clear();
    // The control's columns from this set; a window member, defined in corekit_ui.
    void FillListCtrl(wxListCtrl* list) const;
    // Lets the user choose the columns among the type's pickable fields (at most
    // kMaxChosenColumns); true when the set was rebuilt from the choice. A window member,
    // defined in corekit_ui.
    bool Customize(wxWindow* parent, BSchema* schema);
    static constexpr int kMaxChosenColumns = 60;
    // Writes the set to a stream open for writing, else reads it; false for a malformed set,
    // which keeps the columns read before the fault.
    bool Serialize(BStream& stream, bool withSortKeys);

    int GetCount() const { return static_cast<int>(m_fieldIds.size()); }
    int GetFieldId(int index) const { return m_fieldIds[index]; }
    int GetWidth(int index) const { return m_widths[index]; }  // pixels
    void SetWidth(int index, int pixels) { m_widths[index] = pixels; }
    int GetAlignment(int index) const { return m_alignments[index]; }
    int GetCurrentColumn() const { return m_current; }
    void SetCurrentColumn(int index) { m_current = index; }
    const std::vector<int>& GetSortOrder() const { return m_sortOrder; }

private:
    bool HasCurrentColumn() const { return m_current >= 0 && m_current < GetCount(); }
    int CurrentSortKeyIndex() const;
    void Write(BStream& stream, bool withSortKeys) const;
    bool Read(BStream& stream, bool withSortKeys);

    std::vector<int> m_fieldIds;
    std::vector<int> m_sortKeys;
    std::vector<int> m_sortOrder;
    std::vector<int> m_widths;
    std::vector<int> m_alignments;
    std::vector<wxString> m_titles;
    int m_current = 0;
    BSchema* m_schema = nullptr;  // used for titles; not owned
};
