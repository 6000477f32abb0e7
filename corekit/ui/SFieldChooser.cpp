/*
 * Lets the user choose columns by moving field ids between two vectors, each mirrored by a list
 * box. The constructor takes the displayed ids out of the available ones, sorts the rest by title
 * and builds the controls; the boxes get their rows when the dialog is initialised. From then on
 * every button action changes vector and box together, because a selected row number is used
 * directly as an index into the vector.
 */
#include "corekit/ui/SFieldChooser.h"

#include <algorithm>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SPanel.h"

namespace {
constexpr int kBoxCellsWide = 25;
constexpr int kBoxCellsHigh = 22;

void EraseFirst(std::vector<int>& ids, int id) {
    if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) ids.erase(at);
}
}  // namespace

SFieldChooser::SFieldChooser(wxWindow* parent, const std::vector<int>& available, const std::vector<int>& displayed,
                             int maxFields)
    : wxDialog(parent, wxID_ANY, Translate("Choose Fields"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog"),
      m_available(available),
      m_displayed(displayed),
      m_maxFields(maxFields) {
    // A field already displayed is not offered again; a displayed id that was not among the
    // available ones still stays displayed.
    for (int id : m_displayed) EraseFirst(m_available, id);
    std::vector<std::pair<wxString, int>> titled;
    // Each title is looked up once and lowercased for the comparison, so the order ignores case,
    // and the stable sort leaves fields with equal titles in the caller's order.
    for (int id : m_available) titled.emplace_back(FieldTitle(id).Lower(), id);
    std::stable_sort(titled.begin(), titled.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    m_available.clear();
    for (const auto& entry : titled) m_available.push_back(entry.second);
    CreateControls();
    Bind(wxEVT_INIT_DIALOG, &SFieldChooser::OnInitDialog, this);
}

wxString SFieldChooser::FieldTitle(int fieldId) {
    wxString title;
    GetResourceText(fieldId, Fid::ResColumnName, title);
    return title;
}

void SFieldChooser::CreateControls() {
    const Corekit& kit = Corekit::Get();
    const wxSize boxSize(kBoxCellsWide * kit.m_xpix, kBoxCellsHigh * kit.m_ypix);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);

    m_availableBox = AddListBox(lists, "Available Fields", kAvailableId, boxSize);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->AddStretchSpacer(1);
    const std::pair<int, const char*> actions[] = {
        {kAddId, "Add -->"}, {kRemoveId, "<-- Remove"}, {kMoveUpId, "Move Up"}, {kMoveDownId, "Move Down"}};
    for (const auto& [id, label] : actions)
        buttons->Add(new SButton(this, id, Translate(label), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "SButton"),
                     0, wxEXPAND | wxALL, 4);
    buttons->AddStretchSpacer(1);
    lists->Add(buttons, 0, wxEXPAND | wxALL, 4);

    m_displayedBox = AddListBox(lists, "Displayed Columns (in order)", kDisplayedId, boxSize);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(lists, 1, wxEXPAND);
    column->Add(SPanel::CreateButtonBar(this, 0x14, true), 0, wxEXPAND | wxALL, 4);
    SetSizerAndFit(column);

    // Button events travel up to the dialog, so they are bound here and told apart by id.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Add(); }, kAddId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Remove(); }, kRemoveId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveUp(); }, kMoveUpId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveDown(); }, kMoveDownId);
}

wxListBox* SFieldChooser::AddListBox(wxSizer* row, const char* label, int id, const wxSize& size) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, Translate(label)), 0, wxALL, 2);
    auto* box = new wxListBox(this, id, wxDefaultPosition, size);
    column->Add(box, 1, wxEXPAND | wxALL, 2);
    row->Add(column, 1, wxEXPAND | wxALL, 4);
    return box;
}

void SFieldChooser::OnInitDialog(wxInitDialogEvent& event) {
    FillBoxes();
    event.Skip();
}

void SFieldChooser::FillBoxes() {
    m_availableBox->Clear();
    for (int id : m_available) m_availableBox->Append(FieldTitle(id));
    m_displayedBox->Clear();
    for (int id : m_displayed) m_displayedBox->Append(FieldTitle(id));
}

void SFieldChooser::Add() {
    // The limit is tested before the selection, so a full list brings up the message even when
    // nothing is picked.
    if (static_cast<int>(m_displayed.size()) >= m_maxFields) {
        MessageBox(wxString::Format(Translate("Can't add more than %d fields"), m_maxFields),
                   Translate("Limited Number of Fields"), MessageBoxStyle::Ok, this);
        return;
    }
    const int picked = m_availableBox->GetSelection();
    if (picked == wxNOT_FOUND) return;
    const int id = m_available[picked];
    m_available.erase(m_available.begin() + picked);
    m_availableBox->Delete(picked);
    const int remaining = static_cast<int>(m_available.size());
    // The selection moves to the row above the taken one, and from row 0 to the last row: of five
    // rows, taking row 3 selects 2 and taking row 0 selects 3.
    if (remaining > 0) m_availableBox->SetSelection(picked > 0 ? picked - 1 : remaining - 1);

    // The field goes below the selected column, or to the end without a selection: with row 1 of
    // four selected it becomes row 2. It is then selected itself, so a run of adds keeps its
    // order.
    const int after = m_displayedBox->GetSelection();
    const int at = after == wxNOT_FOUND ? static_cast<int>(m_displayed.size()) : after + 1;
    m_displayed.insert(m_displayed.begin() + at, id);
    m_displayedBox->Insert(FieldTitle(id), at);
    m_displayedBox->SetSelection(at);
}

void SFieldChooser::Remove() {
    const int row = m_displayedBox->GetSelection();
    if (row == wxNOT_FOUND) return;
    const int id = m_displayed[row];
    m_displayed.erase(m_displayed.begin() + row);
    m_displayedBox->Delete(row);
    // The field returns at the end of both list and box, not at its sorted place; Append gives the
    // row to select.
    m_available.push_back(id);
    m_availableBox->SetSelection(m_availableBox->Append(FieldTitle(id)));
    const int left = static_cast<int>(m_displayed.size());
    // The column that moved up into the gap is selected, or else the new last one: removing row 4
    // of five selects row 3.
    if (left > 0) m_displayedBox->SetSelection(std::min(row, left - 1));
}

void SFieldChooser::MoveUp() {
    const int row = m_displayedBox->GetSelection();
    if (row != wxNOT_FOUND && row > 0) SwapDisplayed(row, row - 1);
}

void SFieldChooser::MoveDown() {
    const int row = m_displayedBox->GetSelection();
    if (row != wxNOT_FOUND && row + 1 < static_cast<int>(m_displayed.size())) SwapDisplayed(row, row + 1);
}

// Both rows must be valid, which the callers check. The ids are swapped first, so each title is
// read from its new row, and the selection follows the moved column for repeated clicks.
void SFieldChooser::SwapDisplayed(int row, int other) {
    std::swap(m_displayed[row], m_displayed[other]);
    m_displayedBox->SetString(row, FieldTitle(m_displayed[row]));
    m_displayedBox->SetString(other, FieldTitle(m_displayed[other]));
    m_displayedBox->SetSelection(other);
}
