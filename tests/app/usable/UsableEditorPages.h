#pragma once
// The recipe editor's pages as a brewer goes through them: each page chosen by its button on the
// editor's title bar, then used through its own buttons, fields and dialogs; after a restart, what each page
// shows of what was done on it. One table of page steps holds both.
#include <gtest/gtest.h>

#include <functional>
#include <wx/dialog.h>

#include "brewing/MashStepSchema.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SStopWatch.h"
#include "corekit/ui/STitle.h"
#include "recipe/RecipeSchema.h"
#include "recipe/YeastPitching.h"
#include "recipe_editor/BrewDayPage.h"
#include "recipe_editor/BrewStepsPage.h"
#include "recipe_editor/MeasuredValues.h"
#include "recipe_editor/NotesPage.h"
#include "recipe_editor/ReadingsCommands.h"
#include "recipe_editor/RecipeWindow.h"
#include "recipe_editor/VolumesPage.h"
#include "recipe_editor/WaterPage.h"
#include "recipe_editor/YeastPage.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/app/usable/UsableBlondeAle.h"
#include "tests/app/usable/UsableScript.h"

namespace usabletest {
namespace R = RecipeField;

const wxString kLibraryMash = "Single Infusion, Medium Body";  // a shipped mash profile
const wxString kMashOutStep = "Fixture Mash Out";
const wxString kTasteNote = "Clean and bready, a light floral finish.";
constexpr int kGypsumName = 8557, kCalciumChlorideName = 8560;
constexpr int kAddMashStep = 7433, kAddWater = 7447;

inline SBook* BookOf(SView* editor) {
    return dynamic_cast<SBook*>(SPanel::FindControl(editor->GetForm(), recipe_window::kBookId));
}

// The page of that id, built and shown; null while it is not.
inline SPanel* ShownPage(SView* editor, int pageId) {
    SBook* book = BookOf(editor);
    if (!book || book->GetCurrentPageId() != pageId) return nullptr;
    SPanel* page = book->GetCurrentPage();
    if (!page || !page->IsShownOnScreen() || page->IsBuildPending() || page->rebuildRequested) return nullptr;
    return page->GetChildren().empty() ? nullptr : page;
}

// The page's button on the editor's title bar pressed; the page once it shows, else null.
inline SPanel* GoToPage(SView* editor, int pageId) {
    if (!editor->GetTitleBar() || !PressButton(editor->GetTitleBar(), pageId)) return nullptr;
    SPanel* page = nullptr;
    WaitFor([&] { return (page = ShownPage(editor, pageId)) != nullptr; });
    return page;
}

inline wxListCtrl* ListOn(SPanel* page, int id) { return FindShown<wxListCtrl>(page, id); }

inline wxString LabelOf(SPanel* page, int id) {
    wxWindow* control = SPanel::FindControl(page, id);
    return control ? control->GetLabel().Strip(wxString::both) : wxString("(no control)");
}

// One page of the editor: what run 1 does on it and what run 2 finds there; either may be empty.
struct PageStep {
    int pageId;
    const char* picture;
    std::function<void(SPanel*, BData&)> use;
    std::function<void(SPanel*, BData&)> find;
};

inline void UseMashPage(SPanel* page, BData&) {
    ASSERT_TRUE(PickThrough(page, R::MashName, kLibraryMash)) << "no mash name button";
    EXPECT_EQ(LabelOf(page, R::MashName), kLibraryMash);
    wxListCtrl* steps = ListOn(page, R::MashSteps);
    ASSERT_NE(steps, nullptr);
    const int before = steps->GetItemCount();
    {
        auto runner = OkWithValues([](BData& step) {
            step.SetString(MashStepField::Name, kMashOutStep);
            step.SetDouble(MashStepField::StepTemp, 168);
            step.SetDouble(MashStepField::StepTime, 10);
        });
        ASSERT_TRUE(PressButton(page, kAddMashStep));
    }
    EXPECT_EQ(steps->GetItemCount(), before + 1);
    EXPECT_GE(FindRow(steps, kMashOutStep), 0);
}

inline void FindMashPage(SPanel* page, BData&) {
    EXPECT_EQ(LabelOf(page, R::MashName), kLibraryMash);
    wxListCtrl* steps = ListOn(page, R::MashSteps);
    ASSERT_NE(steps, nullptr);
    EXPECT_GE(FindRow(steps, kMashOutStep), 0) << "the step added to the recipe's mash";
}

inline void FindWaterPage(SPanel* page, BData&) {
    wxListCtrl* waters = ListOn(page, R::Ingredients);
    wxListCtrl* agents = ListOn(page, R::MiscIng);
    ASSERT_TRUE(waters && agents);
    EXPECT_GE(FindRow(waters, kSaltedWater), 0);
    EXPECT_EQ(agents->GetItemCount(), 2);
    for (int salt : {kGypsumName, kCalciumChlorideName})
        EXPECT_GE(FindRow(agents, ResourceValue(salt)), 0) << ResourceValue(salt);
}

// The water's salts come along when the question is answered Yes.
inline void UseWaterPage(SPanel* page, BData& recipe) {
    testsupport::Answers().Press(MessageBoxStyle::Yes);
    ASSERT_TRUE(PickThrough(page, kAddWater, kSaltedWater)) << "no add-water button";
    FindWaterPage(page, recipe);
}

// "1:30" typed for the mash watch reads back as a minute and a half.
inline void UseBrewStepsPage(SPanel* page, BData&) {
    testsupport::Answers().Type("1:30");
    ASSERT_TRUE(PressButton(page, brew_steps::kSetMash));
    auto* watch = FindShown<SStopWatch>(page, R::MashTimer);
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->ElapsedSeconds(), 90);
    EXPECT_TRUE(WaitFor([watch] { return watch->GetLabel().Strip(wxString::both) == "1:30"; }, 5))
        << "the watch shows " << watch->GetLabel();
}

inline void FindBrewDayPage(SPanel* page, BData& recipe) {
    EXPECT_NEAR(NumberOf(page, R::Og), recipe.GetDouble(R::EstOg), 0.00051) << "the measured OG, shown to three places";
    wxListCtrl* readings = ListOn(page, readings::kList);
    ASSERT_NE(readings, nullptr);
    EXPECT_EQ(readings->GetItemCount(), 1);
}

// The estimates become the measured values (asked first), then a reading is added.
inline void UseBrewDayPage(SPanel* page, BData& recipe) {
    testsupport::Answers().Press(MessageBoxStyle::Ok);
    ASSERT_TRUE(PressButton(page, measured_values::kCopyAll));
    {
        auto runner = OkWithValues([](BData&) {});
        ASSERT_TRUE(PressButton(page, readings::kAdd));
    }
    FindBrewDayPage(page, recipe);
}

inline void UseNotesPage(SPanel* page, BData& recipe) {
    ASSERT_TRUE(TypeInto(page, R::TasteNotes, kTasteNote));
    page->TransferData(true);
    EXPECT_EQ(recipe.GetStringValue(R::TasteNotes), kTasteNote);
}

inline void FindNotesPage(SPanel* page, BData&) { EXPECT_EQ(TextOf(page, R::TasteNotes), kTasteNote); }

// The cells the page shows are the recipe model's, to the tenth it shows.
inline void UseYeastPage(SPanel* page, BData& recipe) {
    const double model = CellsNeeded(recipe);
    EXPECT_GT(model, 0);
    EXPECT_NEAR(LeadingNumber(LabelOf(page, R::CellsNeeded)), model, 0.051) << LabelOf(page, R::CellsNeeded);
}

// In the order a brewer works down them; the design page last, where run 1 goes on.
inline const std::vector<PageStep>& EditorPageSteps() {
    static const std::vector<PageStep> steps = {
        {recipe_window::kMashPage, "page-mash", UseMashPage, FindMashPage},
        {water_page::kPageTemplate, "page-water", UseWaterPage, FindWaterPage},
        {recipe_window::kBrewStepsPage, "page-brew-steps", UseBrewStepsPage, nullptr},
        {brew_day::kTemplate, "page-brew-day", UseBrewDayPage, FindBrewDayPage},
        {notes_page::kPage, "page-notes", UseNotesPage, FindNotesPage},
        {yeast_page::kPage, "page-yeast", UseYeastPage, nullptr},
        {volumes_page::kPage, "page-volumes", nullptr, nullptr},
        {recipe_window::kDesignPage, "page-design", nullptr, nullptr},
    };
    return steps;
}

// Run 1: every page used in turn, each pictured once it shows what was done on it.
inline void UseEveryPage(SView* editor) {
    for (const PageStep& step : EditorPageSteps()) {
        SCOPED_TRACE(step.picture);
        SPanel* page = GoToPage(editor, step.pageId);
        ASSERT_NE(page, nullptr) << "the page did not show";
        if (step.use) step.use(page, page->GetWorkingCopy());
        if (testing::Test::HasFatalFailure()) return;
        SaveEditorPicture(editor, step.picture);
    }
}

// Run 2: each page that kept something shows it.
inline void FindOnEveryPage(SView* editor) {
    for (const PageStep& step : EditorPageSteps()) {
        if (!step.find) continue;
        SCOPED_TRACE(step.picture);
        SPanel* page = GoToPage(editor, step.pageId);
        ASSERT_NE(page, nullptr) << "the page did not show";
        step.find(page, page->GetWorkingCopy());
    }
}

}  // namespace usabletest

