#pragma once
// The recipe window with its book of pages: showing a page as the user does (its tab), reading
// what a page shows and working its controls.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "brewing/YeastSchema.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace editortest {

class EditorPagesTest : public RecipeEditorTest {
protected:
    SPanel* Page() const { return Book()->GetCurrentPage(); }
    bool Has(int id) const { return SPanel::FindControl(Page(), id) != nullptr; }
    wxWindow* Control(int id) const { return SPanel::FindControl(Page(), id); }
    // The text a field's control shows, or a button's label.
    wxString Shown(int id) const {
        wxWindow* control = Control(id);
        if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue();
        if (auto* choice = dynamic_cast<wxChoice*>(control)) return choice->GetStringSelection();
        return control ? control->GetLabel() : wxString("(no control)");
    }
    // What the recipe model gives for the field, in the form its control shows.
    wxString Model(int id) {
        wxString text;
        Page()->GetWorkingCopy().ToString(id, text, 0);
        return text;
    }
    BData& Working() const { return Page()->GetWorkingCopy(); }
    static BData AddYeast(BData& recipe, const wxString& name, int form) {
        return reportsamples::AddIngredient(recipe, YeastField::TypeId, name,
                                            {{YeastField::Form, form}, {YeastField::Packages, 1}});
    }
};

}  // namespace editortest
