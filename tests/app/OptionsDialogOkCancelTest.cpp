// OK and Cancel of the options dialog: values typed on every page reach the options only with
// OK; Cancel, the close box of the preferences and leaving without OK change nothing; the Close
// button and the About page's close box store as OK does.
#include <gtest/gtest.h>

#include <wx/button.h>

#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "support/ScratchFolder.h"
#include "tests/app/OptionsDialogFixture.h"

namespace options_dialog_ok_cancel_test {
// A text of the working record copied with an option of its own.
constexpr int kTextField = 7951;
const std::vector<int> kPages = {7876, 7877, 7879, 7973, 7998, 7899, 8012, 8313, 8653};

// The close box of the title bar: the toolkit clicks only buttons on screen, so the dialog shows.
void CloseBox(KWOptions& dialog) {
    dialog.Show();
    dialog.Close();
    dialog.Hide();
}

struct Typed {
    int page;
    int field;
    wxString value;
};

wxString OptionsFileBytes() {
    wxString path;
    GetOptionsFileName(path, 0);
    return wxString::FromUTF8(testsupport::ReadBytes(path));
}

class OptionsDialogValuesTest : public OptionsDialogTest {
protected:
    // One value typed on each page, a visit to every page, and back to each to see it again.
    std::vector<Typed> TypeOnEveryPage(KWOptions& dialog) {
        const BSchema& opts = *dialog.GetOpts().GetSchema();
        std::vector<Typed> typed;
        std::set<int> used;
        for (int page : kPages) {
            PressPageButton(dialog, page);
            wxWindow* control = FirstTypeable(dialog.GetPage(page), opts, used);
            if (!control) {
                ADD_FAILURE() << "page " << page << " has nothing to type into";
                continue;
            }
            used.insert(control->GetId());
            typed.push_back({page, control->GetId(), TypeInto(control, *FindOptionPair(control->GetId()))});
        }
        for (int page : kPages) PressPageButton(dialog, page);
        for (const Typed& t : typed) {
            PressPageButton(dialog, t.page);
            wxWindow* control = Control(dialog.GetPage(t.page), t.field);
            EXPECT_TRUE(SameValue(Shown(control), t.value)) << t.field << ": " << Shown(control) << " / " << t.value;
        }
        PressPageButton(dialog, kPages.back());
        return typed;
    }
};

TEST_F(OptionsDialogValuesTest, OkStoresTheValueTypedOnEveryPage) {
    std::vector<Typed> typed;
    {
        auto dialog = Open(7876);
        typed = TypeOnEveryPage(*dialog);
        ASSERT_FALSE(typed.empty());
        // What is typed on the page shown when OK is pressed counts as well.
        dialog->ShowPage(typed.back().page);
        Typed& last = typed.back();
        last.value = TypeInto(Control(dialog->GetPage(last.page), last.field), *FindOptionPair(last.field));
        Click(*dialog, SPanel::kOkId);
        EXPECT_EQ(dialog->GetReturnCode(), SPanel::kOkId);
    }
    ASSERT_EQ(typed.size(), kPages.size());
    for (const Typed& t : typed) {
        const OptionPair& pair = *FindOptionPair(t.field);
        if (pair.kind == TransferKind::S) EXPECT_EQ(Options().GetStringValue(pair.option), t.value) << t.field;
    }
    // A dialog opened now shows each value from the options again.
    auto again = Open(7876);
    for (const Typed& t : typed) {
        again->ShowPage(t.page);
        wxWindow* control = Control(again->GetPage(t.page), t.field);
        EXPECT_TRUE(SameValue(Shown(control), t.value)) << t.field << ": " << Shown(control) << " / " << t.value;
    }
}

TEST_F(OptionsDialogValuesTest, CancelAndTheCloseBoxLeaveTheOptionsFileAsItWas) {
    SetDataDir(DataFolder());
    Corekit::SaveOptions();
    const wxString before = OptionsFileBytes();
    ASSERT_FALSE(before.empty());
    const struct {
        const char* how;
        void (*leave)(KWOptions&);
    } ways[] = {
        {"Cancel", [](KWOptions& dialog) { Click(dialog, SPanel::kCancelId); }},
        {"close box", [](KWOptions& dialog) { CloseBox(dialog); }},
        {"destroyed", [](KWOptions&) {}},
    };
    for (const auto& way : ways) {
        {
            auto dialog = Open(7876);
            TypeOnEveryPage(*dialog);
            way.leave(*dialog);
            EXPECT_NE(dialog->GetReturnCode(), SPanel::kOkId) << way.how;
        }
        Corekit::SaveOptions();
        EXPECT_EQ(OptionsFileBytes(), before) << way.how;
    }
    EXPECT_TRUE(themes.empty());
    ResetFolders();
}

// The single pages have no Cancel of their own: Close, OK and the About page's close box all
// store what the page shows.
TEST_F(OptionsDialogTest, TheClosingButtonsOfTheSinglePagesStoreTheOptions) {
    const struct {
        int mode;
        void (*end)(KWOptions&);
    } cases[] = {
        {KWOptions::kAboutMode, [](KWOptions& dialog) { Click(dialog, SPanel::kOkId); }},
        {KWOptions::kAboutMode, [](KWOptions& dialog) { Click(dialog, SPanel::kCloseId); }},
        {KWOptions::kAboutMode, [](KWOptions& dialog) { CloseBox(dialog); }},
        {KWOptions::kAddOnsMode, [](KWOptions& dialog) { Click(dialog, SPanel::kCloseId); }},
        {KWOptions::kCloudLoginMode, [](KWOptions& dialog) { Click(dialog, SPanel::kCloseId); }},
        {KWOptions::kCloudLoginMode, [](KWOptions& dialog) { Click(dialog, SPanel::kOkId); }},
    };
    int round = 0;
    for (const auto& c : cases) {
        const wxString name = wxString::Format("Brewer %d", ++round);
        // Without a cloud layer the add-on list cannot be fetched, which the page says.
        if (c.mode == KWOptions::kAddOnsMode) testsupport::Answers().Press(wxOK);
        auto dialog = Open(c.mode);
        ASSERT_NE(dialog->GetCurrentPage(), nullptr);
        EXPECT_EQ(dialog->GetCurrentPageId(), c.mode);
        // The page edits the working record itself: a value set there is what the page stores.
        auto* brewer = dynamic_cast<wxTextCtrl*>(Control(dialog->GetCurrentPage(), kTextField));
        if (brewer)
            brewer->SetValue(name);
        else
            dialog->GetOpts().SetString(kTextField, name);
        c.end(*dialog);
        EXPECT_EQ(dialog->GetReturnCode(), SPanel::kOkId) << c.mode;
        EXPECT_EQ(Options().GetStringValue(FindOptionPair(kTextField)->option), name) << c.mode;
    }
}

// Ok is drawn as Cancel is and stays the default, in the preferences and on the single pages with
// both buttons: a grey label reads as disabled, and the close box would then drop the edits.
TEST_F(OptionsDialogTest, AnEnabledOkLooksLikeCancelAndIsTheDefault) {
    for (int mode : {7876, int(KWOptions::kCloudLoginMode)}) {
        SCOPED_TRACE(mode);
        auto dialog = Open(mode);
        auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(SPanel::kOkId));
        auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(SPanel::kCancelId));
        ASSERT_TRUE(ok && cancel);
        EXPECT_TRUE(ok->IsEnabled());
        EXPECT_EQ(ok->GetForegroundColour(), cancel->GetForegroundColour());
        EXPECT_EQ(dialog->GetDefaultItem(), ok);
    }
}

TEST_F(OptionsDialogTest, TheCloudLoginsCancelStoresNothing) {
    const wxString before = Options().GetStringValue(FindOptionPair(kTextField)->option);
    auto dialog = Open(KWOptions::kCloudLoginMode);
    dialog->GetOpts().SetString(kTextField, "Not stored");
    Click(*dialog, SPanel::kCancelId);
    EXPECT_EQ(Options().GetStringValue(FindOptionPair(kTextField)->option), before);
}

TEST_F(OptionsDialogTest, ASecondDialogRegistersNothingAgainAndStartsFromTheCurrentOptions) {
    const int option = FindOptionPair(kTextField)->option;
    const BSchema* first = nullptr;
    {
        auto dialog = Open(7876);
        first = OptsDb()->FindSchema(OptsField::TypeId);
        ASSERT_NE(first, nullptr);
    }
    Options().SetString(option, "Set between the dialogs");
    auto dialog = Open(7876);
    EXPECT_EQ(OptsDb()->FindSchema(OptsField::TypeId), first);
    EXPECT_EQ(dialog->GetOpts().GetStringValue(kTextField), "Set between the dialogs");
    // The dialog's records go with it.
    const int working = dialog->GetOpts().GetId();
    dialog.reset();
    EXPECT_FALSE(BData(OptsDb(), working).IsValid());
}
}  // namespace
