#pragma once
#include <vector>
#include <wx/dialog.h>

class wxListBox;
class wxSizer;

// The dialog in which the user chooses the columns of a record list: the fields available on
// the left, the displayed columns in order on the right, buttons between them to add, remove
// and reorder. A list box and its id list always change together, so row i of a list box is
// entry i of its ids.
class SFieldChooser : public wxDialog {
public:
    enum : int {
        kAddId = 4501,
        kRemoveId = 4502,
        kMoveUpId = 4503,
        kMoveDownId = 4504,
        kAvailableId = 4505,
        kDisplayedId = 4506,
    };

    SFieldChooser(wxWindow* parent, const std::vector<int>& available, const std::vector<int>& displayed,
                  int maxFields);

    const std::vector<int>& GetDisplayed() const { return m_displayed; }
    const std::vector<int>& GetAvailable() const { return m_available; }
    wxListBox* AvailableBox() const { return m_availableBox; }
    wxListBox* DisplayedBox() const { return m_displayedBox; }

    // The button actions; the buttons call them.
    void Add();
    void Remove();
    void MoveUp();
    void MoveDown();

    // The chooser shows every field by its resource "Column Name".
    static wxString FieldTitle(int fieldId);

private:
    void CreateControls();
    // A labelled list box in a column of the row.
    wxListBox* AddListBox(wxSizer* row, const char* label, int id, const wxSize& size);
    void FillBoxes();
    void SwapDisplayed(int row, int other);
    void OnInitDialog(wxInitDialogEvent& event);

    std::vector<int> m_available;
    std::vector<int> m_displayed;
    int m_maxFields = 0;
    wxListBox* m_availableBox = nullptr;
    wxListBox* m_displayedBox = nullptr;
};
