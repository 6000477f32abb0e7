// The compact dialogs' full-page buttons, a library record opened in its page, and pictures
// of every page.
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "PagesFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SDialogTemplate.h"

namespace pagetest {
namespace page_dialogs_test {

struct Compact {
    int typeId, compactId, button, amountField, inRecipeField;
};
const Compact kCompacts[] = {
    {HopsField::TypeId, 9125, 9124, HopsField::Amount, HopsField::InRecipe},
    {GrainField::TypeId, 9128, 9129, GrainField::Amount, GrainField::InRecipe},
    {YeastField::TypeId, 9130, 9131, YeastField::Packages, YeastField::InRecipe},
    {MiscField::Type, 9132, 9133, MiscField::Amount, 0},
    {WaterField::Type, 9134, 9135, WaterField::Amount, WaterField::InRecipe},
};

using CompactDialogs = PagesTest;

// What was typed in the compact dialog reaches the full page: through the button, and when
// the handler runs on a control whose value the pane has not read yet (it reads the controls
// itself). OK there ends the compact dialog with OK and keeps it, Cancel there ends it with
// Cancel and changes nothing.
TEST_F(CompactDialogs, FullPageButtonKeepsWhatWasTyped) {
    for (const Compact& compact : kCompacts) {
        for (const int fullAnswer : {int{SPanel::kOkId}, int{SPanel::kCancelId}}) {
            for (const bool throughButton : {true, false}) {
                SCOPED_TRACE(testing::Message() << compact.compactId << (fullAnswer == SPanel::kOkId ? " OK" : " Cancel")
                                                << (throughButton ? " button" : " handler"));
                BData stored = New(compact.typeId);
                if (compact.inRecipeField) stored.SetInt(compact.inRecipeField, 1);
                stored.SetDouble(compact.amountField, 1);
                double typed = 0;
                wxString fullTitle;
                bool fullPageRan = false;
                ScriptedRunner runner([&](wxDialog& dialog) -> int {
                    SPanel* pane = PaneOf(&dialog);
                    if (!pane) return SPanel::kCancelId;
                    if (dialog.GetId() == compact.compactId) {
                        // The dialog holds the whole page.
                        EXPECT_GE(dialog.GetClientSize().x, pane->GetSizer()->GetMinSize().x);
                        EXPECT_GE(dialog.GetClientSize().y, pane->GetSizer()->GetMinSize().y);
                        wxTextCtrl* amount = Text(pane, compact.amountField);
                        EXPECT_NE(amount, nullptr);
                        if (!amount) return SPanel::kCancelId;
                        if (throughButton) {
                            amount->SetValue("7");
                            Click(pane, compact.button);
                        } else {
                            amount->ChangeValue("7");  // no change event: not read yet
                            pane->GetWorkingCopy().GetDialogTemplate(compact.compactId)->CallHandler(
                                compact.button, pane, &pane->GetWorkingCopy());
                        }
                        return dialog.GetReturnCode();
                    }
                    // The full page of the record type, on what the compact dialog holds.
                    fullPageRan = true;
                    EXPECT_EQ(dialog.GetId(), compact.typeId);
                    fullTitle = dialog.GetTitle();
                    typed = pane->GetWorkingCopy().GetDouble(compact.amountField);
                    EXPECT_NE(typed, 1);
                    return fullAnswer;
                });
                auto* pane = new SPanel(m_frame, wxID_ANY);
                const int answer = pane->ShowModal(m_frame, &m_db, stored.GetId(), compact.compactId, "Ingredient");
                pane->Destroy();
                EXPECT_TRUE(fullPageRan);
                wxString shortName;
                GetResourceText(compact.typeId, Fid::ResShortName, shortName);
                EXPECT_EQ(fullTitle, shortName);
                EXPECT_EQ(answer, fullAnswer);
                const bool ok = fullAnswer == SPanel::kOkId;
                EXPECT_DOUBLE_EQ(stored.GetDouble(compact.amountField), ok ? typed : 1);
            }
        }
    }
}

using LibraryPages = PagesTest;

// A library record opened from its table shows the type's own page (its icon and headings,
// not the default layout), and no picker buttons while no recipe is being picked for.
TEST_F(LibraryPages, ALibraryRecordShowsItsPage) {
    const struct {
        int typeId;
        const char* firstHeading;
    } rows[] = {{HopsField::TypeId, "Hops"},
                {GrainField::TypeId, "Fermentable"},
                {YeastField::TypeId, "Yeast"},
                {MiscField::Type, "Misc"},
                {WaterField::Type, "Water Profile"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typeId);
        const BData item = AddToLibrary(row.typeId, L"Stock item");
        const BData opened(&m_db, Library(row.typeId).TableGetAt(0));
        ASSERT_EQ(opened.GetId(), item.GetId());
        SPanel* pane = Show(opened, row.typeId);
        wxWindow* heading = nullptr;
        for (wxWindow* child : pane->GetChildren())
            if (child->GetLabel() == row.firstHeading && child->GetName() == "BStaticText" && !heading) heading = child;
        EXPECT_NE(heading, nullptr);
        for (int command : {9418, 9419, 9420, 9421, 9422, 9862, 9863, 9864, 9865, 9866, 9872, 9873, 9874, 9875, 9876})
            EXPECT_EQ(pane->FindWindow(command), nullptr) << command;
        pane->Destroy();
    }
}

// The page buttons have a label and an icon to show, and each type its large icon (the
// resource checker finds the resources; this finds them filled).
TEST_F(LibraryPages, ButtonsAndIconsHaveSomethingToShow) {
    for (int command : {9124, 9129, 9131, 9133, 9135, 9418, 9419, 9420, 9421, 9422, 9862, 9863, 9864, 9865, 9866,
                        9872, 9873, 9874, 9875, 9876}) {
        wxString shortName;
        GetResourceText(command, Fid::ResShortName, shortName);
        EXPECT_FALSE(shortName.empty()) << command;
        wxBitmap icon;
        EXPECT_TRUE(ResourceIcons().GetIconBitmap(command, 16, icon)) << command;
    }
    for (int type : kTypes) {
        wxBitmap large;
        EXPECT_TRUE(ResourceIcons().GetLargeIcon(type, large)) << type;
        EXPECT_EQ(large.GetWidth(), 48) << type;
    }
}

using PagePictures = PagesTest;

// Pictures of every page as a user sees it, under screenshots/pages/.
TEST_F(PagePictures, EveryPage) {
    struct Picture {
        const char* file;
        int typeId, templateId, inRecipeField;
        bool picking;
    };
    const Picture pictures[] = {
        {"hops-library", HopsField::TypeId, 7403, 0, false},
        {"hops-ingredient", HopsField::TypeId, 7403, HopsField::InRecipe, false},
        {"hops-compact", HopsField::TypeId, 9125, HopsField::InRecipe, false},
        {"hops-picker", HopsField::TypeId, 7445, 0, true},
        {"hops-add-inventory", HopsField::TypeId, 7490, 0, false},
        {"hops-inventory-item", HopsField::TypeId, 7494, 0, false},
        {"grain-library", GrainField::TypeId, 7406, 0, false},
        {"grain-ingredient", GrainField::TypeId, 7406, GrainField::InRecipe, false},
        {"grain-compact", GrainField::TypeId, 9128, GrainField::InRecipe, false},
        {"grain-picker", GrainField::TypeId, 7444, 0, true},
        {"grain-add-inventory", GrainField::TypeId, 7491, 0, false},
        {"grain-inventory-item", GrainField::TypeId, 7495, 0, false},
        {"yeast-library", YeastField::TypeId, 7426, 0, false},
        {"yeast-ingredient", YeastField::TypeId, 7426, YeastField::InRecipe, false},
        {"yeast-compact", YeastField::TypeId, 9130, YeastField::InRecipe, false},
        {"yeast-picker", YeastField::TypeId, 7446, 0, true},
        {"yeast-add-inventory", YeastField::TypeId, 7492, 0, false},
        {"yeast-inventory-item", YeastField::TypeId, 7496, 0, false},
        {"misc-library", MiscField::Type, 7421, 0, false},
        {"misc-compact", MiscField::Type, 9132, 0, false},
        {"misc-picker", MiscField::Type, 7452, 0, true},
        {"misc-add-inventory", MiscField::Type, 7493, 0, false},
        {"misc-inventory-item", MiscField::Type, 7497, 0, false},
        {"water-library", WaterField::Type, 7423, 0, false},
        {"water-ingredient", WaterField::Type, 7423, WaterField::InRecipe, false},
        {"water-compact", WaterField::Type, 9134, WaterField::InRecipe, false},
        {"water-picker", WaterField::Type, 7447, 0, true},
        {"water-add-inventory", WaterField::Type, 9217, 0, false},
        {"water-inventory-item", WaterField::Type, 9218, 0, false},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.file);
        ClearPickingRecipe();
        if (picture.picking) PickForRecipe(2);
        BData record = New(picture.typeId);
        record.SetName(L"Sample");
        if (picture.inRecipeField) record.SetInt(picture.inRecipeField, 1);
        // As the program shows them: in a modal dialog, a picker over its library.
        if (picture.picking) AddToLibrary(picture.typeId, L"Library item");
        SavePicture(record, picture.templateId, picture.file, picture.picking);
    }
}

}  // namespace
}  // namespace pagetest
