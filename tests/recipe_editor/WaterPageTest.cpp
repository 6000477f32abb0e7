// The recipe's water page: what its rows show by type and sparge, its lists over the one
// ingredient table, the brewing-salt commands with their question, and the sparge salts that go
// into the boil.
#include <gtest/gtest.h>

#include <algorithm>

#include "brewing/MiscSchema.h"
#include "brewing/RecordTypeText.h"
#include "brewing/WaterSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "recipe_editor/WaterPage.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/recipe_editor/RecipePageFixture.h"

namespace editortest {
namespace water_page_test {
using testsupport::Answers;
constexpr int kAddWater = 7447, kAddAgent = 9908, kEditAgent = 9710, kDeleteAgent = 9711;
constexpr int kMashUse = 1, kPrimaryUse = 2, kSpargeUse = 5, kBoilUse = 0;

class WaterPage : public RecipePageTest {
protected:
    void SetUp() override {
        RecipePageTest::SetUp();
        LibraryItem(MiscField::Type, "Gypsum", {{MiscField::Kind, 5}, {MiscField::Use, kMashUse}});
        m_page = ShowPage(water_page::kPageTemplate);
    }
    BData AddAgent(const wxString& name, int use) {
        return reportsamples::AddIngredient(Working(), MiscField::Type, name,
                                            {{MiscField::Kind, 5}, {MiscField::Use, use}, {MiscField::Amount, 2}});
    }
    // The ingredients each list shows, by name.
    std::vector<wxString> Listed(int listId) {
        std::vector<wxString> names;
        auto* list = dynamic_cast<SListCtrl*>(SPanel::FindControl(m_page, listId));
        EXPECT_NE(list, nullptr) << listId;
        if (!list) return names;
        for (long row = 0; row < list->GetItemCount(); ++row) names.push_back(BData(&Db(), list->RecordAt(row)).GetName());
        return names;
    }
    bool Shows(int id) { return SPanel::FindControl(m_page, id) != nullptr; }

    SPanel* m_page = nullptr;
};

// The rows are chosen by type and sparge volume when the page is built.
TEST_F(WaterPage, RowsFollowTheTypeAndTheSpargeVolume) {
    struct Case {
        int type;
        bool zeroSparge;
        bool mashRow, spargeRows;
    };
    for (const Case& c : {Case{RecipeType::Extract, false, false, false}, Case{RecipeType::Cider, false, false, false},
                          Case{RecipeType::Mead, false, false, false}, Case{RecipeType::Wine, false, false, false},
                          Case{RecipeType::AllGrain, true, true, false}, Case{RecipeType::AllGrain, false, true, true},
                          Case{RecipeType::PartialMash, false, true, true}}) {
        m_page = OpenOnPage(c.type, recipe_window::kDesignPage);
        MashIn(c.zeroSparge ? 4000 : 400);  // more than the boil needs: nothing is left to sparge
        m_page = ShowPage(water_page::kPageTemplate);
        const std::string trace = "type " + std::to_string(c.type) + (c.zeroSparge ? " without sparge" : "");
        EXPECT_EQ(Shows(R::MashTotalWater), c.mashRow) << trace;
        EXPECT_EQ(Shows(R::SaltAgentsToBoil), c.spargeRows) << trace;
        EXPECT_EQ(Shows(R::SpargeVolume), c.spargeRows) << trace;
        EXPECT_EQ(Shows(R::SpargeProfile), c.spargeRows) << trace;
        for (int always : {R::TotalWater, R::Ingredients, R::MiscIng, R::IgnoreWaterAgents, R::WaterCa, R::WaterHco3,
                           R::Alkalinity, R::WaterSulfateBal})
            EXPECT_TRUE(Shows(always)) << trace << " field " << always;
    }
}

// Both lists read the one ingredient table through their filters: waters in one, the brewing
// salts of the boil, mash and sparge in the other; the design page's additions show after the
// next reload.
TEST_F(WaterPage, ListsShowWatersAndMashSaltsOfTheOneIngredientTable) {
    reportsamples::AddIngredient(Working(), WaterField::Type, "Tap Water", {{WaterField::Amount, 640}});
    AddAgent("Gypsum", kMashUse);
    AddAgent("Gypsum", kSpargeUse);
    AddAgent("Gypsum", kPrimaryUse);
    AddAgent("Lactic Acid", kMashUse);
    m_page = Reshow(water_page::kPageTemplate);
    EXPECT_EQ(Listed(R::Ingredients), (std::vector<wxString>{"Tap Water"}));
    EXPECT_EQ(Listed(R::MiscIng), (std::vector<wxString>{"Gypsum", "Gypsum"}));
}

// A water added on the page with its salts (the question answered Yes) shows them in the agent
// list at once, as they were added to the ingredients.
TEST_F(WaterPage, AddedWaterShowsItsSaltsAtOnce) {
    LibraryItem(WaterField::Type, "Salted Water",
                {{WaterField::Gypsum, 0.2}, {WaterField::CalciumChloride, 0.1}, {WaterField::SaltVolume, 640}});
    Answers().Press(MessageBoxStyle::Yes);
    PressAndPick(kAddWater, "Salted Water", m_page);
    EXPECT_EQ(Listed(R::Ingredients), (std::vector<wxString>{"Salted Water"}));
    std::vector<wxString> agents = Listed(R::MiscIng);
    std::sort(agents.begin(), agents.end());
    EXPECT_EQ(agents, (std::vector<wxString>{ResourceValue(8560), ResourceValue(8557)})) << "calcium chloride, gypsum";
}

// A command on the salts first offers to count ignored agents again; it goes on whatever the
// answer, and only a Yes clears the flag.
TEST_F(WaterPage, SaltCommandsOfferToCountIgnoredAgentsAndGoOn) {
    for (int answer : {MessageBoxStyle::No, MessageBoxStyle::Yes}) {
        SCOPED_TRACE(answer);
        testsupport::Check(m_page, R::IgnoreWaterAgents, true);
        const size_t before = Items().size();
        Answers().Press(answer);
        PressAndPick(kAddAgent, "Gypsum", m_page);
        EXPECT_EQ(Items().size(), before + 1) << "the salt is added";
        EXPECT_EQ(Working().GetInt(R::IgnoreWaterAgents), answer == MessageBoxStyle::Yes ? 0 : 1);
        ASSERT_FALSE(Answers().Asked().empty());
        EXPECT_EQ(Answers().Asked().back().message, ResourceText(9909));
        EXPECT_EQ(Answers().Asked().back().caption, ResourceText(8246));
    }
    EXPECT_EQ(Listed(R::MiscIng).size(), 2u);

    // With the flag clear nothing is asked; the selected salt is deleted.
    const size_t asked = Answers().Asked().size();
    auto* agents = dynamic_cast<SListCtrl*>(SPanel::FindControl(m_page, R::MiscIng));
    agents->SelectItem(0, true);
    Press(kDeleteAgent, m_page);
    EXPECT_EQ(Listed(R::MiscIng).size(), 1u);
    EXPECT_EQ(Answers().Asked().size(), asked);
}

// The salt editor opens on the selected salt of the salts' list.
TEST_F(WaterPage, EditOpensTheSelectedSalt) {
    BData salt = AddAgent("Gypsum", kMashUse);
    m_page = Reshow(water_page::kPageTemplate);
    dynamic_cast<SListCtrl*>(SPanel::FindControl(m_page, R::MiscIng))->SelectItem(0, true);
    wxString edited;
    testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
        edited = PaneOf(&dialog)->GetWorkingCopy().GetName();
        return int{SPanel::kCancelId};
    });
    Press(kEditAgent, m_page);
    EXPECT_EQ(edited, salt.GetName());
}

// Flag 9998 moves the sparge salts into the boil and back; mash salts and acids stay.
TEST_F(WaterPage, SpargeSaltsFollowTheBoilFlag) {
    BData mashSalt = AddAgent("Gypsum", kMashUse);
    BData spargeSalt = AddAgent("Gypsum", kSpargeUse);
    BData acid = AddAgent("Lactic Acid", kSpargeUse);
    MashIn(400);
    m_page = Reshow(water_page::kPageTemplate);
    ASSERT_TRUE(water_page::HasSpargeWater(Working()));
    for (bool toBoil : {true, false}) {
        testsupport::Check(m_page, R::SaltAgentsToBoil, toBoil);
        EXPECT_EQ(spargeSalt.GetInt(MiscField::Use), toBoil ? kBoilUse : kSpargeUse);
        EXPECT_EQ(mashSalt.GetInt(MiscField::Use), kMashUse);
        EXPECT_EQ(acid.GetInt(MiscField::Use), kSpargeUse);
    }
}

}  // namespace
}  // namespace editortest
