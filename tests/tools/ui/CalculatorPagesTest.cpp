/*
 * Opens each calculator in a view, changes fields and then checks which controls the view contains
 * and what the form's working copy holds. Choices go through Choose, which writes to the copy and
 * then runs the page's update and rebuild by hand, while typed figures go through TypeInto. Rows
 * are judged by whether their control can be found, so a check on them means something only after
 * the rebuild. The options button test also swaps the program-wide page services and top window.
 */
#include <gtest/gtest.h>

#include <vector>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include "ToolViewFixture.h"
#include "brewing_ui/PageServices.h"
#include "support/Screenshot.h"
#include "support/gui/WindowActions.h"
#include "tools/BitternessCalculator.h"
#include "tools/WineCalculators.h"
#include "tools/YeastStarterCalculator.h"

// The pages of the backsweetening, sulfite, mead, yeast starter and bitterness calculators: the
// rows each choice shows, the values a choice sets, and a picture of each page.
namespace tooltest {
namespace calculator_pages_test {

class CalculatorPages : public ToolViewTest {
protected:
    // The user picks a choice: the working copy changes, the page's rule runs and a rebuild it
    // asked for happens at once.
    static void Choose(SView* view, int fieldId, int value) {
        // The order matters: the value must be in the copy before the update for that field runs,
        // and the rebuild comes last because it acts on a request made during the update. Without
        // it, the next check would still find the controls of the former choice.
        SPanel* pane = view->GetForm();
        pane->GetWorkingCopy().SetInt(fieldId, value);
        pane->UpdateControls(fieldId);
        pane->RebuildIfRequested();
    }
    // Only presence counts, so a disabled control is still shown; tests that care about typing ask
    // IsEnabled as well.
    static bool Shows(SView* view, int fieldId) { return SPanel::FindControl(view, fieldId) != nullptr; }
    static void Picture(SView* view, const wxString& name) {
        const wxString path = wxGetCwd() + "/screenshots/" + name + ".png";
        EXPECT_TRUE(testsupport::SaveScreenshot(view, path)) << path;
    }
};

struct AgentRow {
    int agent;
    double content;
    bool volumeShown, weightShown;
};

TEST_F(CalculatorPages, BacksweeteningShowsTheAgentsRowsAndContent) {
    using namespace BacksweetenField;
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    // The order makes rows come back as well as go: the weight is absent for agent 2 and returns
    // for 3, and the volume is absent for 3 and 4 and returns for 1.
    const AgentRow rows[] = {{2, 15, true, false}, {3, 75, false, true}, {4, 98, false, true},
                             {1, 70, true, true}, {0, 82.5, true, true}};
    for (const AgentRow& row : rows) {
        Choose(view, Agent, row.agent);
        EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetDouble(Content), row.content) << row.agent;
        // The copy is compared exactly above; here two characters are enough, so the number of
        // decimals and the decimal sign do not matter. For agent 0, 82.5 is compared as "82".
        EXPECT_EQ(Shown(view, Content).ToStdString().substr(0, 2), wxString::Format("%g", row.content).substr(0, 2))
            << row.agent;
        EXPECT_EQ(Shows(view, AgentVolume), row.volumeShown) << row.agent;
        EXPECT_EQ(Shows(view, AgentWeight), row.weightShown) << row.agent;
        // These two agents give one picture with only the volume row and one with only the weight
        // row.
        if (row.agent == 2 || row.agent == 3) Picture(view, wxString::Format("backsweetening-agent-%d", row.agent));
    }
}

TEST_F(CalculatorPages, MeadShowsTheTotalsOfItsMethod) {
    using namespace MeadField;
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    // Method 0 comes last, so the picture after the loop shows that method's rows.
    for (int method : {1, 0}) {
        Choose(view, Method, method);
        EXPECT_EQ(Shows(view, TotalMethod1), method == 1);
        EXPECT_EQ(Shows(view, AdditionMethod1), method == 1);
        EXPECT_EQ(Shows(view, TotalMethod0), method == 0);
        EXPECT_EQ(Shows(view, AdditionMethod0), method == 0);
        EXPECT_TRUE(Shows(view, RehydrationText));
        EXPECT_TRUE(Shows(view, NutrientText));
    }
    Picture(view, "mead");
}

TEST_F(CalculatorPages, SulfiteShowsBothGroups) {
    using namespace SulfiteField;
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    for (int id : {Volume, Ph, PhFreeSo2, FreeSo2, TargetSo2, SulfiteGrams, SorbateGrams}) EXPECT_TRUE(Shows(view, id)) << id;
    Picture(view, "sulfite");
}

// Each form shows its own pitch; what the other forms show keeps its stored value.
TEST_F(CalculatorPages, YeastStarterShowsThePitchOfItsForm) {
    using namespace YeastStarterField;
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    // The 80 is a marker written straight to the copy. It has to survive the rebuild that drops
    // its control for the dry form and still be there when the liquid form brings the control
    // back.
    view->GetForm()->GetWorkingCopy().SetDouble(CellsPerPack, 80);
    const struct {
        int form;
        int shown, hidden;
        const char* picture;
    } forms[] = {{StarterYeastForm::Dry, DryGrams, CellsPerPack, "yeast-starter-dry"},
                 {StarterYeastForm::Slurry, Slurry, DryGrams, "yeast-starter-slurry"},
                 {StarterYeastForm::Liquid, CellsPerPack, Slurry, "yeast-starter-liquid"}};
    for (const auto& f : forms) {
        Choose(view, Form, f.form);
        EXPECT_TRUE(Shows(view, f.shown)) << f.form;
        EXPECT_FALSE(Shows(view, f.hidden)) << f.form;
        EXPECT_EQ(Shows(view, 8004), f.form == StarterYeastForm::Slurry) << "the options button";
        EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetDouble(CellsPerPack), 80) << f.form;
        Picture(view, f.picture);
    }
}

// With the date off the typed viability is used and can be typed; switching the date on
// overwrites it with the computed one.
TEST_F(CalculatorPages, TheTypedViabilityFollowsTheDateSwitch) {
    using namespace YeastStarterField;
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    // This reference is used across both choices, so the test relies on the form keeping the same
    // working copy while it updates.
    BData& copy = view->GetForm()->GetWorkingCopy();
    Choose(view, ViabilityFromDate, 0);
    EXPECT_TRUE(SPanel::FindControl(view, TypedViability)->IsEnabled());
    EXPECT_FALSE(SPanel::FindControl(view, MadeDate)->IsEnabled());
    TypeInto(view, TypedViability, "42");
    EXPECT_EQ(copy.GetDouble(TypedViability), 42);
    EXPECT_EQ(copy.GetDouble(Viability), 42);
    Choose(view, ViabilityFromDate, 1);
    EXPECT_FALSE(SPanel::FindControl(view, TypedViability)->IsEnabled());
    EXPECT_EQ(copy.GetDouble(TypedViability), copy.GetDouble(Viability));
    // Equality alone would also hold if both fields had stayed at 42, so this shows that the
    // computed value really replaced the typed one.
    EXPECT_NE(copy.GetDouble(TypedViability), 42);
}

// The slurry's options button opens the yeast options page from the main frame only, with the
// typed values kept.
TEST_F(CalculatorPages, TheYeastOptionsButtonOpensTheYeastPageFromTheMainFrame) {
    using namespace YeastStarterField;
    struct Recording : PageServices {
        // Collects the requested page ids over both clicks; returning true reports the request as
        // handled without opening a dialog.
        std::vector<int> pages;
        bool ShowOptions(int pageId) override {
            pages.push_back(pageId);
            return true;
        }
    } services;
    PageServices* former = SetPageServices(&services);
    wxWindow* formerTop = wxTheApp->GetTopWindow();
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    Choose(view, Form, StarterYeastForm::Slurry);
    TypeInto(view, Og, "1.060");
    // This frame is never shown; it only has to be a top window other than the one holding the
    // view.
    auto* elsewhere = new wxFrame(nullptr, wxID_ANY, "main frame elsewhere");
    // The refused click comes first, while the list is still empty. The second click must then add
    // exactly one entry, 7998.
    for (bool mainFrame : {false, true}) {
        wxTheApp->SetTopWindow(mainFrame ? wxGetTopLevelParent(view) : elsewhere);
        testsupport::Click(view, 8004);
        EXPECT_EQ(services.pages, mainFrame ? std::vector<int>{7998} : std::vector<int>{}) << mainFrame;
        EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetDouble(Og), 1.060);
    }
    wxTheApp->SetTopWindow(formerTop);
    elsewhere->Destroy();
    SetPageServices(former);
}

TEST_F(CalculatorPages, BitternessShowsTheWortTotalsAndHopList) {
    using namespace BitternessField;
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    for (int id : {Volume, SecondVolume, Gravity, Model, TotalIbu, TotalAlphaUnits, BitternessField::Hops, 7735, 7736, 7737})
        EXPECT_TRUE(Shows(view, id)) << id;
    // The field is absent from the page by design, so adding a control for it would fail this
    // check.
    EXPECT_FALSE(Shows(view, UtilizationPct)) << "used, not shown";
    Picture(view, "bitterness");
}
}  // namespace
}  // namespace tooltest
