#pragma once
// A text description of a pane for checked-in expectations: one line per heading, title bar,
// large icon, field control (with its label), command button, graph and named bitmap, in the
// order the pane's children were made (their tab order).
#include <gtest/gtest.h>

#include <set>
#include <wx/utils.h>
#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/statbox.h>

#include "corekit/data/BData.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STitle.h"

namespace pagetest {

// fields: the template's field list. withTexts also lists the plain text items of the layout
// (not the labels and units of fields, which have ids of their own).
inline void Describe(wxWindow* window, const std::set<int>& fields, wxString& out, bool withTexts = false) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* title = dynamic_cast<STitle*>(child)) {
            out << "title: " << title->GetTitle();
            if (title->SubtitleLabel()) out << " / " << title->SubtitleLabel()->GetLabel();
            out << "\n";
            continue;
        }
        const int id = child->GetId();
        if (auto* text = dynamic_cast<SStaticText*>(child); text && text->bold) {
            out << "[" << text->GetLabel() << "]\n";
        } else if (auto* box = dynamic_cast<wxStaticBox*>(child)) {
            out << "[" << box->GetLabel() << "]\n";
        } else if (dynamic_cast<SGraph*>(child)) {
            out << "graph " << id << "\n";
        } else if (dynamic_cast<SStaticBitmap*>(child) && id > 0) {
            out << "bitmap " << id << "\n";
        } else if (dynamic_cast<SStaticBitmap*>(child) && child->GetSize().x >= 48) {
            out << "icon\n";
        } else if (fields.count(id)) {
            wxString label;
            if (auto* check = dynamic_cast<wxCheckBox*>(child))
                label = check->GetLabel();
            else if (wxWindow* labelWindow = window->FindWindow(BData::GetLabelId(id)))
                label = labelWindow->GetLabel();
            out << "  " << id << (label.empty() ? "" : " ") << label;
            // Shown, not edited: a label for the value (computed fields, read-only items).
            if (dynamic_cast<SStaticText*>(child)) out << " (read-only)";
            out << (child->IsEnabled() ? "" : " (disabled)") << "\n";
        } else if (dynamic_cast<SButton*>(child) && id > 0) {
            out << "  button " << id << " " << child->GetLabel() << (child->IsEnabled() ? "" : " (disabled)") << "\n";
        } else if (withTexts && dynamic_cast<SStaticText*>(child) && id < 0) {
            out << "  \"" << child->GetLabel() << "\"\n";
        }
        Describe(child, fields, out, withTexts);
    }
}

// The case's heading and the controls of the record's template as the pane shows them.
inline void DescribeCase(wxWindow* pane, const BData& record, int templateId, const char* name, wxString& out) {
    std::set<int> fields;
    if (const int* list = record.GetTemplateFields(templateId))
        for (const int* id = list; *id; ++id) fields.insert(*id);
    out << "== " << templateId << " " << name << "\n";
    Describe(pane, fields, out);
}

inline wxString ReadFile(const wxString& path) {
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened()) file.ReadAll(&text);
    return text;
}

inline void WriteFile(const wxString& path, const wxString& text) {
    wxFFile file(path, "wb");
    file.Write(text);
}

// Compares with the checked-in pages/<file>.txt; KW_WRITE_EXPECTATIONS writes it instead.
inline void ExpectDescription(const wxString& described, const char* file) {
    const wxString expected = wxString(KW_TEST_SOURCE_DIR) + "/pages/" + file + ".txt";
    if (wxGetEnv("KW_WRITE_EXPECTATIONS", nullptr)) WriteFile(expected, described);
    EXPECT_EQ(described, ReadFile(expected)) << "expectation: " << expected;
}

}  // namespace pagetest
