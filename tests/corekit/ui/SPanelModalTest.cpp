// The pane run as a modal dialog and as a record picker. A scripted modal runner plays the user
// on the built dialog, so nothing waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/srchctrl.h>

#include "PaneFixture.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SListCtrl.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/gui/WindowActions.h"

namespace ui {
namespace spanel_modal_test {
using testsupport::ScriptedRunner;

// Runs a pane's dialog without a user and checks what comes out: the button answered, the record
// left behind, and where the dialog stands. A test hands a lambda to a ScriptedRunner; ShowModal
// builds the dialog and passes it to that lambda, which works the controls, and the id it returns
// becomes the answer of ShowModal. The fixture adds to the stored record a library table of four
// records, which turns the dialog into a picker when passed as the list. The last two tests need
// no dialog: they call the placing and wrapping helpers directly.
wxString NameOf(const BData& record) {
    wxString text;
    record.GetString(sample::kName, text);
    return text;
}

class PaneModalTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        m_library = BData(&m_db, m_db.NewTable(sample::kRecord, sample::kRecord, L"Library", true, 16));
        // The names are out of alphabetical order and one spells ALE in capitals, so a search for
        // "ale" shows both that case is ignored and that the rows come sorted.
        for (const wchar_t* name : {L"Pale Ale", L"Stout", L"Amber ALE", L"Porter"}) {
            BData item(&m_db, m_db.FindSchema(sample::kRecord));
            item.SetString(sample::kName, name);
            m_library.TableAppend(item.GetId());
        }
        m_columns.AddColumn(sample::kName, 20, 0, L"Name");
        m_db.SetColumns(sample::kRecord, &m_columns);
        // The value that tests compare with to see whether a run changed the stored record.
        m_stored.SetString(sample::kName, "Before");
    }
    void TearDown() override {
        // The database was handed the address of m_columns, a member that dies with the fixture,
        // so the registration is withdrawn while both still exist.
        m_db.SetColumns(sample::kRecord, nullptr);
        PaneTest::TearDown();
    }
    // One complete modal run. The scripted runner must exist before ShowModal and lasts until this
    // method returns, so its script serves this run only. The pane outlives its dialog and is
    // destroyed here, so a test that wants to look at the pane afterwards cannot use Run.
    int Run(BData* list, ModalRunner runner) {
        ScriptedRunner scripted(std::move(runner));
        auto* pane = new SPanel(m_frame, wxID_ANY);
        const int result = pane->ShowModal(m_frame, &m_db, m_stored.GetId(), kPaneTemplate, "Edit", list);
        pane->Destroy();
        return result;
    }
    static std::vector<wxString> Rows(SListCtrl* list) {
        std::vector<wxString> rows;
        for (long r = 0; r < list->GetItemCount(); ++r) rows.push_back(list->GetItemText(r, 0));
        return rows;
    }

    BData m_library;
    SListColumns m_columns;
};

TEST_F(PaneModalTest, OkCommitsTheWorkingCopyAndCancelDiscardsIt) {
    // Cancel goes first because both runs share m_stored: after Ok it holds "Edited", and a Cancel
    // run could no longer be seen to leave "Before" alone.
    for (const int button : {SPanel::kCancelId, SPanel::kOkId}) {
        const int result = Run(nullptr, [&](wxDialog& dialog) {
            auto* name = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(&dialog, sample::kName));
            EXPECT_NE(name, nullptr);
            if (name) name->SetValue("Edited");
            // The form fits the test display: no resize border.
            EXPECT_FALSE(dialog.GetWindowStyleFlag() & wxRESIZE_BORDER);
            // Sized to hold the whole form.
            EXPECT_GE(dialog.GetClientSize().x, name ? name->GetSize().x : 0);
            // More than two text fields high: with a field of 30 pixels the client area must
            // exceed 60, so a dialog sized for a single row fails.
            EXPECT_GT(dialog.GetClientSize().y, 2 * (name ? name->GetSize().y : 0));
            // The script answers an id and clicks no button, so the controls are read into the
            // working copy by hand. This happens for Cancel too, which means that the edit has
            // reached the copy when it is discarded.
            for (wxWindow* child : dialog.GetChildren())
                if (auto* p = dynamic_cast<SPanel*>(child)) p->TransferData(true);
            return button;
        });
        EXPECT_EQ(result, button);
        EXPECT_EQ(NameOf(m_stored), button == SPanel::kOkId ? "Edited" : "Before");
    }
}

// An enabled Ok is drawn as Cancel is and stays the default button, in a form and in a picker
// with a row picked: a grey label would read as disabled, and closing the dialog instead loses
// the edits.
TEST_F(PaneModalTest, AnEnabledOkLooksLikeCancelAndIsTheDefault) {
    // The cast gives both elements the type BData*; a bare nullptr beside &m_library would leave
    // the list without one deducible type.
    for (BData* list : {static_cast<BData*>(nullptr), &m_library}) {
        SCOPED_TRACE(list ? "picker" : "form");
        Run(list, [](wxDialog& dialog) {
            auto* ok = dynamic_cast<wxButton*>(SPanel::FindControl(&dialog, SPanel::kOkId));
            auto* cancel = dynamic_cast<wxButton*>(SPanel::FindControl(&dialog, SPanel::kCancelId));
            EXPECT_TRUE(ok && cancel);
            // The expectation above does not stop the script, so it leaves here before a null
            // button is used.
            if (!ok || !cancel) return SPanel::kCancelId;
            EXPECT_TRUE(ok->IsEnabled());
            EXPECT_EQ(ok->GetForegroundColour(), cancel->GetForegroundColour());
            EXPECT_EQ(dialog.GetDefaultItem(), ok);
            return SPanel::kCancelId;
        });
    }
}

// The pane comes back under its parent with its record; its controls, a picker's too, went with
// the dialog.
TEST_F(PaneModalTest, ThePaneComesBackWithoutItsControls) {
    for (BData* list : {static_cast<BData*>(nullptr), &m_library}) {
        SCOPED_TRACE(list ? "picker" : "form");
        // The runner is set up here and not through Run, since the pane has to be examined after
        // its dialog has gone.
        ScriptedRunner scripted([](wxDialog& dialog) {
            EXPECT_NE(SPanel::FindControl(&dialog, sample::kName), nullptr);
            return SPanel::kOkId;
        });
        auto* pane = new SPanel(m_frame, wxID_ANY);
        EXPECT_EQ(pane->ShowModal(m_frame, &m_db, m_stored.GetId(), kPaneTemplate, "Edit", list), SPanel::kOkId);
        EXPECT_EQ(pane->GetParent(), m_frame);
        EXPECT_TRUE(pane->GetChildren().empty());
        EXPECT_EQ(pane->GetSizer(), nullptr);
        EXPECT_EQ(pane->GetRecord().GetId(), m_stored.GetId());
        pane->Destroy();
    }
}

TEST_F(PaneModalTest, NothingToShowAnswersCancelWithoutAWindow) {
    bool shown = false;
    ScriptedRunner scripted([&](wxDialog&) {
        shown = true;
        return SPanel::kOkId;
    });
    auto* pane = new SPanel(m_frame, wxID_ANY);
    // Two ways to have nothing to show: a template id of 0, and below a record handle that is not
    // in the database.
    EXPECT_EQ(pane->ShowModal(m_frame, &m_db, m_stored.GetId(), 0, "none"), SPanel::kCancelId);
    // Emptied between the calls, so that what is found afterwards was caused by the unknown record
    // alone.
    testsupport::Failures().assertions.clear();
    EXPECT_EQ(pane->ShowModal(m_frame, &m_db, 987654, kPaneTemplate, "gone"), SPanel::kCancelId);
    EXPECT_FALSE(testsupport::Failures().assertions.empty());
    testsupport::Failures().assertions.clear();
    EXPECT_FALSE(shown);
}

// Typing filters by any column ignoring case; Up on the first row stays; Down moves; the pick
// is copied into the caller's record at once, so Cancel leaves it there.
TEST_F(PaneModalTest, AScriptedPickerRunLeavesThePickInTheRecord) {
    // As picker templates do: the pick shown in the fields below the list.
    PaneTemplate().updateCallback = [](SPanel* pane, BData* copy, int fieldId) {
        // Relies on the pick already being in the pane's record when the callback runs; the
        // working copy is refreshed from there. Changes of other fields are ignored, or typing in
        // them would be overwritten.
        if (fieldId == SPanel::kPickListId) copy->CopyFrom(pane->GetRecord().GetId());
    };
    for (const int button : {SPanel::kOkId, SPanel::kCancelId}) {
        // The run before leaves its pick in the record, even after Cancel, so each run starts
        // again from "Before".
        m_stored.SetString(sample::kName, "Before");
        const int result = Run(&m_library, [&](wxDialog& dialog) -> int {
            EXPECT_TRUE(dialog.GetWindowStyleFlag() & wxRESIZE_BORDER);
            auto* search = dynamic_cast<wxSearchCtrl*>(SPanel::FindControl(&dialog, SPanel::kSearchId));
            auto* list = dynamic_cast<SListCtrl*>(SPanel::FindControl(&dialog, SPanel::kPickListId));
            EXPECT_TRUE(search && list);
            if (!search || !list) return SPanel::kCancelId;
            EXPECT_EQ(search->GetToolTipText(), "Enter text you want to find here");
            EXPECT_EQ(list->GetItemCount(), 4);
            search->SetValue("ale");
            // Stout and Porter drop out, and Amber ALE comes first although Pale Ale was appended
            // before it.
            EXPECT_EQ(Rows(list), (std::vector<wxString>{"Amber ALE", "Pale Ale"}));
            auto* pane = dynamic_cast<SPanel*>(list->GetParent());
            // The key events are handed straight to the pane's handler, so the test depends on
            // neither the focus nor a real keyboard.
            wxKeyEvent up(wxEVT_KEY_DOWN);
            up.m_keyCode = WXK_UP;
            pane->OnSearchKey(up);
            EXPECT_EQ(list->GetFirstSelected(), 0);
            wxKeyEvent down(wxEVT_KEY_DOWN);
            down.m_keyCode = WXK_DOWN;
            pane->OnSearchKey(down);
            pane->OnSearchKey(down);  // past the last row: stays
            EXPECT_EQ(list->GetFirstSelected(), 1);
            // Two rows are left, so the first Down goes from row 0 to row 1 and the second has
            // nowhere to go. Row 1 is Pale Ale, and the record holds it while the dialog is still
            // open.
            EXPECT_EQ(NameOf(m_stored), "Pale Ale");
            wxWindow* ok = SPanel::FindControl(&dialog, SPanel::kOkId);
            EXPECT_TRUE(ok && ok->IsEnabled()) << "a row is picked";
            if (button == SPanel::kOkId) {
                dialog.Show();
                EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/picker-dialog.png"));
                EXPECT_TRUE(ok && ok->IsEnabled()) << "the picture shows Ok enabled";
            }
            return button;
        });
        EXPECT_EQ(result, button);
        EXPECT_EQ(NameOf(m_stored), "Pale Ale");
        EXPECT_EQ(m_library.TableSize(), 4);
    }
}

// A picker stands in the middle of the display, at its own or its remembered size, whatever the
// parent's place; an ordinary record dialog keeps its place: its best size fitted to the display.
TEST_F(PaneModalTest, APickerIsCentredOnTheDisplayNotOnItsParent) {
    // An options record of two size options only.
    constexpr int kSizeOptions = 9390, kWidthOption = 9391, kHeightOption = 9392;
    auto* sizes = new BSchema(&m_db, kSizeOptions, "SizeOptions");
    sizes->AddInt(kWidthOption, "width", 0, 0);
    sizes->AddInt(kHeightOption, "height", 0, 0);
    // The options are one shared record. Its value is kept here and put back at the end, so later
    // tests do not meet the scratch record.
    const BData savedOptions = Corekit::GetOptions();
    BData& options = Corekit::GetOptions();
    options = BData(&m_db, m_db.NewRecordById(kSizeOptions));
    // The frame's centre is at about (150, 100), far from the middle of a usual display, so a
    // dialog centred on its parent would fail the checks below.
    m_frame->SetSize(wxRect(0, 0, 300, 200));  // in the top left corner
    // GetFromWindow answers -1 for a window on no display; max turns that into the first display,
    // where the cast to unsigned would make it a huge index.
    const int display = std::max(0, wxDisplay::GetFromWindow(m_frame));
    const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    const struct {
        const char* dialog;
        bool picker;
        wxSize remembered;  // 0: no size kept
    } cases[] = {
        {"picker", true, {0, 0}},
        {"picker at a remembered size", true, {640, 700}},  // larger than it needs
        {"record dialog", false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Written for each case, zeros included, so that the size of the case before is not
        // remembered.
        options.SetInt(kWidthOption, c.remembered.x);
        options.SetInt(kHeightOption, c.remembered.y);
        ScriptedRunner scripted([&](wxDialog& dialog) {
            const wxRect placed = dialog.GetRect();
            if (c.remembered.x > 0) EXPECT_EQ(placed.GetSize(), c.remembered);
            if (!c.picker) {
                wxPoint pos;
                // The expected place of a record dialog is worked out afresh: best size plus 20
                // each way, then centred and fitted by FitToDisplay.
                wxSize size = dialog.GetBestSize() + wxSize(20, 20);
                SPanel::FitToDisplay(m_frame, pos, size, true);
                EXPECT_EQ(placed, wxRect(pos, size)) << "placed as before";
            }
            // One pixel of slack covers the halving of odd sizes: a width of 641 in an area of
            // 1000 starts at 179, and 179 + 320 gives 499, not 500. The record dialog has to pass
            // this check as well.
            EXPECT_NEAR(placed.x + placed.width / 2, area.x + area.width / 2, 1);
            EXPECT_NEAR(placed.y + placed.height / 2, area.y + area.height / 2, 1);
            return SPanel::kCancelId;
        });
        auto* pane = new SPanel(m_frame, wxID_ANY);
        // Has to come before ShowModal, which sizes the dialog.
        pane->RememberSizeIn(kWidthOption, kHeightOption);
        EXPECT_EQ(pane->ShowModal(m_frame, &m_db, m_stored.GetId(), kPaneTemplate, "Pick",
                                  c.picker ? &m_library : nullptr),
                  SPanel::kCancelId);
        pane->Destroy();
    }
    // Deleted while options still refers to the scratch record; after the assignment its handle
    // would be lost.
    options.Delete();
    options = savedOptions;
}

TEST(FitToDisplay, ClampsAndPlacesInTheWorkArea) {
    struct Case {
        wxPoint pos;
        wxSize size;
        bool centre;
        wxPoint wantPos;
        wxSize wantSize;
        bool shrunk;
    };
    const wxRect area(0, 0, 1000, 800);
    // Centred: x is (1000 - 500) / 2 = 250 and y is (800 - 400) / 2 = 200. Too wide: 2000 is cut
    // to 1000, which leaves x at 0. Not centred: 900 + 300 passes 1000, so x moves back to 700,
    // and y likewise to 600. Last, x of -50 moves to 0, and a height cut to 800 leaves only y 0.
    for (const Case& k : {Case{{0, 0}, {500, 400}, true, {250, 200}, {500, 400}, false},
                          Case{{0, 0}, {2000, 400}, true, {0, 200}, {1000, 400}, true},
                          Case{{900, 700}, {300, 200}, false, {700, 600}, {300, 200}, false},
                          Case{{-50, 10}, {300, 900}, false, {0, 0}, {300, 800}, true}}) {
        // FitToArea changes both arguments in place, hence the copies. Its answer tells of a cut
        // size only: the third case is moved and still expects false.
        wxPoint pos = k.pos;
        wxSize size = k.size;
        EXPECT_EQ(SPanel::FitToArea(area, pos, size, k.centre), k.shrunk);
        EXPECT_EQ(pos, k.wantPos);
        EXPECT_EQ(size, k.wantSize);
    }
}

TEST_F(PaneModalTest, WrapTextBreaksAtTheWidth) {
    const wxString text = "one two three four five six seven eight nine ten";
    const wxString wrapped = SPanel::WrapText(m_frame, text, 80);
    EXPECT_TRUE(wrapped.Contains("\n"));
    // The 80 is a width in pixels, measured with the frame's font, not a number of characters.
    for (const wxString& line : wxSplit(wrapped, '\n')) EXPECT_LE(m_frame->GetTextExtent(line).x, 80) << line;
    // Text that fits comes back as it was, without a line break added at its end.
    EXPECT_EQ(SPanel::WrapText(m_frame, "short", 500), "short");
}
}  // namespace
}  // namespace ui
