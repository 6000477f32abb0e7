// The recipe's five profiles through the design page's buttons: the pickers copy a library
// profile into the recipe's own record, the edit buttons edit that record, the save buttons add
// copies to the library; the recipe view shows the book's current page again.
#include <gtest/gtest.h>

#include <set>
#include <wx/dialog.h>

#include "brewing/AgeSchema.h"
#include "brewing/CarbonationSchema.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/StyleSchema.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SDialogTemplate.h"
#include "recipe_editor/ProfileChoosers.h"
#include "recipe_editor/RecipeRules.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/OptionTextScope.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace profile_choosers_test {
using editortest::RecipeEditorTest;
using testsupport::Answers;
using testsupport::ScriptedRunner;
namespace R = RecipeField;

// One kind of profile: the recipe's link and name button, the record type with its name field,
// the picker, the edit and save buttons (0: none) and the message after saving.
struct Kind {
    const char* what;
    int linkId, nameButton, typeId, typeNameId, pickerId, editButton, saveButton, savedText;
};
const Kind kKinds[] = {
    {"style", R::Style, R::StyleName, StyleField::TypeId, StyleField::Name, 7457, 7461, 0, 0},
    {"equipment", R::Equipment, R::EquipmentName, EquipmentField::TypeId, EquipmentField::Name, 7458, 7462, 8973, 8977},
    {"mash", R::Mash, R::MashName, MashField::TypeId, MashField::Name, 7459, 7463, 8974, 8978},
    {"carbonation", R::CarbonationProfile, R::CarbName, CarbonationField::Type, CarbonationField::Name, 7479, 7481,
     8975, 8979},
    {"ageing", R::AgeProfile, R::AgeName, AgeField::Type, AgeField::Name, 7483, 7484, 8976, 8980},
};

// A chosen style gives its colour to a cider, mead or wine only, and only a chosen-colour style
// (mead, cider or the seventh type) that has one.
TEST(StyleColorRule, OnlyFruitAndHoneyRecipesTakeAChosenColourStylesColour) {
    struct Case {
        int recipeType, styleType, styleColor;
        int expected;  // from a display colour of 250
    };
    const Case cases[] = {
        {RecipeType::Mead, 3, 12, 12}, {RecipeType::Cider, 4, 5, 5},       {RecipeType::Wine, 6, 7, 7},
        {RecipeType::Mead, 0, 12, 250}, {RecipeType::Mead, 5, 12, 250},    {RecipeType::Mead, 3, -1, 250},
        {RecipeType::Mead, 3, 0, 0},    {RecipeType::AllGrain, 3, 12, 250}, {RecipeType::Extract, 4, 5, 250},
    };
    for (const Case& k : cases)
        EXPECT_EQ(recipe_rules::DisplayColorAfterStyleChoice(k.recipeType, 250, k.styleType, k.styleColor), k.expected)
            << k.recipeType << " " << k.styleType << " " << k.styleColor;
}

class ProfileChoosers : public RecipeEditorTest {
protected:
    void SetUp() override {
        RecipeEditorTest::SetUp();
        BData style = Profile(StyleField::TypeId, "Wildflower Mead Style");
        style.SetInt(StyleField::StyleType, 3);
        style.SetInt(StyleField::ColorCode, 12);
        style.SetString(StyleField::Guide, "Test Guide");
        Profile(EquipmentField::TypeId, "Any Kettle").SetInt(EquipmentField::EquipmentType, 0);
        BData mash = Profile(MashField::TypeId, "Two Step Mash");
        for (double temp : {122.0, 152.0}) {
            BData step(&Db(), Db().NewRecordById(MashStepField::TypeId));
            step.SetName("Step");
            step.SetDouble(MashStepField::StepTemp, temp);
            BData(&Db(), mash.GetLink(MashField::Steps)).TableAppend(step.GetId());
        }
        Profile(CarbonationField::Type, "Bottle Priming");
        Profile(AgeField::Type, "Long Lagering");
    }

    BData Profile(int typeId, const wxString& name) {
        BData item(&Db(), Db().NewRecordById(typeId));
        item.SetName(name);
        Library(typeId).TableAppend(item.GetId());
        return item;
    }
    BData Library(int typeId) { return BData(&Db(), Db().GetTable(typeId)); }
    static wxString LibraryName(int typeId) {
        switch (typeId) {
            case StyleField::TypeId: return "Wildflower Mead Style";
            case EquipmentField::TypeId: return "Any Kettle";
            case MashField::TypeId: return "Two Step Mash";
            case CarbonationField::Type: return "Bottle Priming";
            default: return "Long Lagering";
        }
    }
    BData& Working() { return Design()->GetWorkingCopy(); }
    BData Own(int linkId) { return BData(&Db(), Working().GetLink(linkId)); }
    int RecordCount() {
        int count = 0;
        for (int handle = BPool::kFirstRecordHandle; handle < Db().GetRecordCounter(); ++handle)
            if (Db().Exists(handle)) ++count;
        return count;
    }
    // Presses the button and picks the named row (Cancel when the picker lists no such row);
    // answers the picker's title.
    wxString PressAndPick(int buttonId, const wxString& name) {
        wxString title;
        ScriptedRunner runner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            return testsupport::PickNamedRow(dialog, name);
        });
        testsupport::Click(Design(), buttonId);
        return title;
    }
    // The record and every record its links and tables lead to.
    std::set<int> Reachable(const BData& record) {
        std::set<int> handles;
        Collect(record.GetId(), handles);
        return handles;
    }
    void Collect(int handle, std::set<int>& handles) {
        BData record(&Db(), handle);
        if (!record.IsValid() || !handles.insert(handle).second) return;
        if (record.IsTable()) {
            for (int item : record.TableItems()) Collect(item, handles);
            return;
        }
        if (record.GetSchemaId() == MashField::TypeId) Collect(record.GetLink(MashField::Steps), handles);
    }
};

// The recipe keeps its own record of each kind and takes the chosen profile's values into it.
TEST_F(ProfileChoosers, EachNameButtonCopiesThePickedProfileIntoTheRecipesOwnRecord) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        const int own = Working().GetLink(kind.linkId);
        ASSERT_TRUE(BData(&Db(), own).IsValid());
        const wxString name = LibraryName(kind.typeId);
        EXPECT_EQ(PressAndPick(kind.nameButton, name), ResourceShortName(kind.pickerId));
        EXPECT_EQ(Working().GetLink(kind.linkId), own) << "the recipe's own record, never the library's";
        EXPECT_EQ(Own(kind.linkId).GetStringValue(kind.typeNameId), name);
        EXPECT_EQ(Library(kind.typeId).TableIndexOf(own), -1);
        wxWindow* button = SPanel::FindControl(Design(), kind.nameButton);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetLabel().Contains(name)) << button->GetLabel();
        Idle();
    }
}

// The mash comes with its steps as records of the recipe's own: editing the library's mash
// afterwards changes nothing in the recipe, and neither a second pick nor a cancelled one
// leaves a record behind.
TEST_F(ProfileChoosers, APickedMashSharesNoRecordWithTheLibrary) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    BData library(&Db(), Library(MashField::TypeId).TableGetAt(0));
    PressAndPick(R::MashName, "Two Step Mash");
    const int records = RecordCount();
    BData own = Own(R::Mash);
    const BData steps(&Db(), own.GetLink(MashField::Steps));
    ASSERT_EQ(steps.TableSize(), 2);
    std::set<int> shared;
    const std::set<int> ours = Reachable(own), theirs = Reachable(library);
    for (int handle : ours)
        if (theirs.count(handle)) shared.insert(handle);
    EXPECT_TRUE(shared.empty());

    library.SetName("Renamed In The Library");
    BData(&Db(), BData(&Db(), library.GetLink(MashField::Steps)).TableGetAt(0)).SetDouble(MashStepField::StepTemp, 160);
    EXPECT_EQ(own.GetName(), "Two Step Mash");
    EXPECT_DOUBLE_EQ(BData(&Db(), steps.TableGetAt(0)).GetDouble(MashStepField::StepTemp), 122);

    PressAndPick(R::MashName, "Renamed In The Library");
    EXPECT_EQ(RecordCount(), records) << "the picker's record is freed, the copy replaces the old steps";
    PressAndPick(R::MashName, "No Such Mash");
    EXPECT_EQ(RecordCount(), records) << "a cancelled pick frees its record";
    EXPECT_EQ(own.GetName(), "Renamed In The Library");
}

// A cider, mead or wine takes a chosen-colour style's colour; a beer keeps following its estimate.
TEST_F(ProfileChoosers, AMeadStylesColourGoesToAMeadOnly) {
    struct Case {
        int type;
        bool takesColor;
    };
    for (const Case& k : {Case{RecipeType::Mead, true}, Case{RecipeType::AllGrain, false}}) {
        SCOPED_TRACE(k.type);
        OpenWindow(NewRecipe(k.type, false));
        const int before = Working().GetInt(R::ColorSwatch);
        ASSERT_NE(before, 12);
        PressAndPick(R::StyleName, "Wildflower Mead Style");
        EXPECT_EQ(Own(R::Style).GetName(), "Wildflower Mead Style");
        EXPECT_EQ(Working().GetInt(R::ColorSwatch), k.takesColor ? 12 : before);
        m_window->Destroy();
        Idle();
    }
}

TEST_F(ProfileChoosers, TheStylePickerListsTheChosenGuidesOnly) {
    BData other = Profile(StyleField::TypeId, "Other Guide Ale");
    other.SetString(StyleField::Guide, "Other Guide");
    const editortest::OptionTextScope guides(7547, "Test Guide");
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    PressAndPick(R::StyleName, "Other Guide Ale");
    EXPECT_NE(Own(R::Style).GetName(), "Other Guide Ale") << "not listed, so the picker was cancelled";
    PressAndPick(R::StyleName, "Wildflower Mead Style");
    EXPECT_EQ(Own(R::Style).GetName(), "Wildflower Mead Style");
}

// An equipment meant for another recipe type still becomes the recipe's, with a warning; every
// new equipment rebuilds the page.
TEST_F(ProfileChoosers, AnEquipmentForAnotherTypeWarnsAndIsTakenAllTheSame) {
    Profile(EquipmentField::TypeId, "Mead Vessel").SetInt(EquipmentField::EquipmentType, 5);
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    struct Case {
        const char* name;
        bool warned;
    };
    for (const Case& k : {Case{"Any Kettle", false}, Case{"Mead Vessel", true}}) {
        SCOPED_TRACE(k.name);
        if (k.warned) Answers().Queue(QuestionKind::Html, 4);
        PressAndPick(R::EquipmentName, k.name);
        EXPECT_EQ(Own(R::Equipment).GetName(), k.name);
        ASSERT_EQ(Answers().Asked().size(), k.warned ? 1u : 0u);
        if (k.warned) {
            EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9883));
            EXPECT_EQ(Answers().Asked()[0].caption, "Kettlewise");
        }
        EXPECT_TRUE(Design()->rebuildRequested);
        Answers().Reset();
        Idle();
    }
}

// Edit: OK takes the typed name into the recipe's own record, Cancel leaves it; both answer
// true; without a record of the kind the handler answers false.
TEST_F(ProfileChoosers, TheEditButtonsEditTheRecipesOwnRecord) {
    using Handler = bool (*)(int, SPanel*, BData*);
    const Handler handlers[] = {profile_choosers::OnEditStyle, profile_choosers::OnEditEquipment,
                                profile_choosers::OnEditMash, profile_choosers::OnEditCarbonation,
                                profile_choosers::OnEditAge};
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    for (size_t index = 0; index < std::size(kKinds); ++index) {
        const Kind& kind = kKinds[index];
        SCOPED_TRACE(kind.what);
        Own(kind.linkId).SetName("Before");
        for (const int button : {int{SPanel::kCancelId}, int{SPanel::kOkId}}) {
            wxString title;
            ScriptedRunner runner([&](wxDialog& dialog) {
                title = dialog.GetTitle();
                for (wxWindow* child : dialog.GetChildren())
                    if (auto* pane = dynamic_cast<SPanel*>(child)) TypeInto(pane, kind.typeNameId, "Edited");
                return button;
            });
            testsupport::Click(Design(), kind.editButton);
            EXPECT_EQ(title, ResourceShortName(kind.typeId));
            EXPECT_EQ(Own(kind.linkId).GetName(), button == SPanel::kOkId ? "Edited" : "Before");
        }
        {
            ScriptedRunner runner([](wxDialog&) { return int{SPanel::kCancelId}; });
            EXPECT_TRUE(handlers[index](kind.editButton, Design(), &Working()));
        }
        const int own = Working().GetLink(kind.linkId);
        Working().SetInt(kind.linkId, 0);
        EXPECT_FALSE(handlers[index](kind.editButton, Design(), &Working()));
        Working().SetInt(kind.linkId, own);
        Idle();
    }
}

// Each save adds a copy of the recipe's record to the library, without asking; twice gives two.
TEST_F(ProfileChoosers, SavingAddsACopyToTheLibraryEachTime) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    for (const Kind& kind : kKinds) {
        if (!kind.saveButton) continue;
        SCOPED_TRACE(kind.what);
        Own(kind.linkId).SetName("House Profile");
        const int before = Library(kind.typeId).TableSize();
        const int times = kind.linkId == R::Mash ? 2 : 1;
        for (int time = 0; time < times; ++time) {
            Answers().Press(4);
            testsupport::Click(Design(), kind.saveButton);
            ASSERT_EQ(Answers().Asked().size(), 1u);
            EXPECT_EQ(Answers().Asked()[0].message, ResourceText(kind.savedText));
            EXPECT_EQ(Answers().Asked()[0].caption, "Message");
            Answers().Reset();
        }
        BData library = Library(kind.typeId);
        ASSERT_EQ(library.TableSize(), before + times);
        for (int place = before; place < before + times; ++place) {
            const BData saved(&Db(), library.TableGetAt(place));
            EXPECT_EQ(saved.GetName(), "House Profile");
            EXPECT_NE(saved.GetId(), Working().GetLink(kind.linkId));
        }
    }
}

// Each page and dialog that shows a profile's buttons runs them.
TEST_F(ProfileChoosers, TheHandlersSitOnEveryTemplateThatShowsTheirButtons) {
    struct Case {
        int templateId;
        std::vector<int> controls;
    };
    const Case cases[] = {
        {7443, {7218, 7219, 7220, 7302, 7319, 7461, 7462, 7463, 7481, 7484, 8973, 8974, 8975, 8976, 7864, 7865}},
        {8054, {7220, 7463, 8974}},
        {9140, {7302, 7319, 7481, 7484, 8976}},
        {7470, {7219, 7462}},
        {7471, {7219, 7462}},
    };
    for (const Case& k : cases) {
        const SDialogTemplate* page = FindDialogTemplate(k.templateId);
        ASSERT_NE(page, nullptr) << k.templateId;
        for (int control : k.controls) EXPECT_TRUE(page->HasHandler(control)) << k.templateId << " " << control;
    }
}

// The recipe view is the book's current page, in either direction; a window that is no pane
// is left alone.
TEST_F(ProfileChoosers, TheRecipeViewIsTheBooksCurrentPage) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    Working().SetString(R::Name, "Set Behind The Page");
    profile_choosers::RefreshRecipeView(m_frame, false);
    EXPECT_EQ(Text(Design(), R::Name)->GetValue(), "Test Ale");
    profile_choosers::RefreshRecipeView(Design(), false);
    EXPECT_EQ(Text(Design(), R::Name)->GetValue(), "Set Behind The Page");

    Text(Design(), R::Name)->ChangeValue("Typed Without An Event");
    profile_choosers::RefreshRecipeView(Book(), true);
    EXPECT_EQ(Working().GetStringValue(R::Name), "Typed Without An Event");
}
}  // namespace
