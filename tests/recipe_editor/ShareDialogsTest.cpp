// The grain percentage and hop bitterness dialogs of the design page: their rows' getters, the
// rescaled amounts, the undo step and the recipes they refuse.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <wx/dialog.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/HopsSchema.h"
#include "brewing/OptionIds.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/GrainPercentDialog.h"
#include "recipe_editor/HopBitternessDialog.h"
#include "support/TestSupport.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace share_dialogs_test {
using editortest::RecipeEditorTest;
using testsupport::ScriptedRunner;
namespace R = RecipeField;
namespace G = GrainAdjField;
namespace H = HopAdjField;
constexpr int kGrainButton = 8071, kHopButton = 9392, kUndoButton = 9122;

class ShareDialogs : public RecipeEditorTest {
protected:
    struct Hop {
        const char* name;
        double ounces;
        int use = HopUse::Boil;
        int form = HopForm::Pellet;
    };
    void TearDown() override {
        hop_bitterness::HopAmountPerIbu().clear();
        RecipeEditorTest::TearDown();
    }
    // A recipe window on an all-grain recipe of these grains ("Grain 1", ... in ounces) and hops.
    void Open(const std::vector<double>& grainOunces, const std::vector<Hop>& hops) {
        BData recipe(&Db(), Db().NewRecordById(R::TypeId));
        recipe.SetString(R::Name, "Shares");
        recipe.SetInt(R::Type, RecipeType::AllGrain);
        recipe.SetDouble(R::BatchSize, 640);
        for (size_t i = 0; i < grainOunces.size(); ++i)
            reportsamples::AddIngredient(recipe, GrainField::TypeId, wxString::Format("Grain %zu", i + 1),
                                         {{GrainField::Amount, grainOunces[i]}, {GrainField::Yield, 78}, {GrainField::Colour, 3}});
        for (const Hop& hop : hops)
            reportsamples::AddIngredient(recipe, HopsField::TypeId, hop.name,
                                         {{HopsField::Amount, hop.ounces}, {HopsField::Alpha, 10}, {HopsField::BoilTime, 60},
                                          {HopsField::Use, double(hop.use)}, {HopsField::Form, double(hop.form)}});
        recipe.GetDouble(R::Recalc);
        m_made.push_back(recipe);
        OpenWindow(recipe);
    }
    BData& Working() { return Design()->GetWorkingCopy(); }
    std::vector<BData> Items(int typeId) {
        std::vector<BData> items;
        for (int handle : BData(&Db(), Working().GetInt(R::Ingredients)).TableItems())
            if (BData item(&Db(), handle); item.GetSchemaId() == typeId) items.push_back(item);
        return items;
    }
    std::vector<double> Amounts(int typeId, int amountId) {
        std::vector<double> amounts;
        for (const BData& item : Items(typeId)) amounts.push_back(item.GetDouble(amountId));
        return amounts;
    }
    static SPanel* PaneOf(wxWindow* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
        return nullptr;
    }
    // Presses the design page's button; each dialog it shows is handed to the user's hands,
    // whose answer ends it. Answers how many dialogs were shown.
    int PressWith(int button, const std::function<int(SPanel& dialog, const wxString& title)>& hands) {
        int shown = 0;
        ScriptedRunner runner([&](wxDialog& dialog) {
            ++shown;
            SPanel* pane = PaneOf(&dialog);
            if (!pane) return int{SPanel::kCancelId};
            m_scratch = pane->GetRecord().GetId();
            return hands(*pane, dialog.GetTitle());
        });
        testsupport::Click(Design(), button);
        return shown;
    }
    int m_scratch = 0;
};

void ExpectAmounts(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-9) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "row " << i;
}

// With no dialog open, a scratch record's rows and totals answer from its shares: the weights
// follow the percentages scaled to the grist whatever they add up to, and shares adding up to 1
// or less are fractions of it. A hop row is its IBUs times its hop's amount per IBU.
TEST_F(ShareDialogs, ScratchRowsReadTheirGetters) {
    struct Case {
        std::vector<double> percents;
        double total;
        std::vector<double> ounces;
    };
    const Case cases[] = {
        {{80, 20}, 100, {128, 32}}, {{50, 50}, 100, {80, 80}}, {{60, 60}, 120, {80, 80}},
        {{0.5, 0.5}, 1, {80, 80}},  {{0.25, 0.25}, 0.5, {40, 40}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.percents[0]);
        BData shares(&Db(), Db().NewRecordById(G::TypeId));
        shares.SetDouble(G::TotalWeight, 160);
        shares.SetInt(G::RowsInUse, 2);
        for (int row = 0; row < 2; ++row) shares.SetDouble(G::Pct(row), k.percents[row]);
        shares.SetDouble(G::Pct(2), 30);  // a row not in use counts for nothing
        EXPECT_NEAR(shares.GetDouble(G::TotalPct), k.total, 1e-12);
        ExpectAmounts({shares.GetDouble(G::Amt(0)), shares.GetDouble(G::Amt(1))}, k.ounces);
        shares.Delete();
    }
    hop_bitterness::HopAmountPerIbu() = {1.0 / 30, 0.02};
    BData hops(&Db(), Db().NewRecordById(H::TypeId));
    hops.SetInt(H::RowsInUse, 2);
    hops.SetDouble(H::Ibu(0), 15);
    hops.SetDouble(H::Ibu(1), 10);
    hops.SetDouble(H::Ibu(2), 40);  // no factor: no amount
    EXPECT_NEAR(hops.GetDouble(H::TotalIbu), 25, 1e-12);
    ExpectAmounts({hops.GetDouble(H::Amt(0)), hops.GetDouble(H::Amt(1)), hops.GetDouble(H::Amt(2))}, {0.5, 0.2, 0});
    hops.Delete();
    EXPECT_EQ(testsupport::JoinedLines(testsupport::Failures().assertions), "");
}

// 8 lb and 2 lb show as 80 % and 20 %; whatever the new percentages add up to, the grist keeps
// its weight; one undo step puts both amounts back exactly; Cancel changes nothing.
TEST_F(ShareDialogs, GrainPercentagesRescaleByRowWithOneUndoStep) {
    struct Case {
        const char* first;
        const char* second;
        bool ok;
        std::vector<double> ounces;
    };
    const Case cases[] = {
        {"50", "50", true, {80, 80}},   {"60", "60", true, {80, 80}},    {"0.5", "0.5", true, {80, 80}},
        {"90", "10", true, {144, 16}},  {"50", "50", false, {128, 32}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << " " << k.second << (k.ok ? " OK" : " Cancel"));
        Open({128, 32}, {{"Bittering Hop", 1}});
        std::vector<double> shown;
        wxString title;
        int templateId = 0;
        const int dialogs = PressWith(kGrainButton, [&](SPanel& dialog, const wxString& caption) {
            title = caption;
            templateId = dialog.GetTemplateId();
            BData& rows = dialog.GetWorkingCopy();
            shown = {rows.GetDouble(G::Pct(0)), rows.GetDouble(G::Pct(1)), double(rows.GetInt(G::RowsInUse))};
            EXPECT_EQ(rows.GetStringValue(G::Ing(1)), "Grain 2");
            TypeInto(&dialog, G::Pct(0), k.first);
            TypeInto(&dialog, G::Pct(1), k.second);
            return int{k.ok ? SPanel::kOkId : SPanel::kCancelId};
        });
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(title, ResourceShortName(G::TypeId));
        EXPECT_EQ(templateId, G::TypeId);
        ExpectAmounts(shown, {80, 20, 2});
        ExpectAmounts(Amounts(GrainField::TypeId, GrainField::Amount), k.ounces);
        EXPECT_FALSE(BData(&Db(), m_scratch).IsValid()) << "the scratch record was left behind";
        EXPECT_EQ(UndoStepCount(Design()), k.ok ? 1 : 0);
        if (k.ok) {
            testsupport::Click(Design(), kUndoButton);
            ExpectAmounts(Amounts(GrainField::TypeId, GrainField::Amount), {128, 32});
            EXPECT_NEAR(Working().GetDouble(R::GrainWeight), 160, 1e-9);
        }
        m_window->Destroy();
        Idle();
    }
}

// Only the first 40 grains get rows; the others keep their amounts while the 40 share the
// whole grain weight.
TEST_F(ShareDialogs, GrainsAfterTheFortiethKeepTheirAmounts) {
    Open(std::vector<double>(45, 1), {});
    int rows = 0;
    bool lastRowShown = false, rowAfterShown = true;
    PressWith(kGrainButton, [&](SPanel& dialog, const wxString&) {
        rows = dialog.GetWorkingCopy().GetInt(G::RowsInUse);
        lastRowShown = SPanel::FindControl(&dialog, G::Pct(39)) != nullptr;
        rowAfterShown = SPanel::FindControl(&dialog, G::Pct(40)) != nullptr;
        return int{SPanel::kOkId};
    });
    EXPECT_EQ(rows, 40);
    EXPECT_TRUE(lastRowShown);
    EXPECT_FALSE(rowAfterShown);
    const std::vector<double> amounts = Amounts(GrainField::TypeId, GrainField::Amount);
    ExpectAmounts(std::vector<double>(amounts.begin(), amounts.begin() + 40), std::vector<double>(40, 45.0 / 40));
    ExpectAmounts(std::vector<double>(amounts.begin() + 40, amounts.end()), std::vector<double>(5, 1));
}

// A recipe with nothing to share out gets its message and no dialog, no step, no change; the
// hop dialog's factors of an earlier dialog are gone all the same.
TEST_F(ShareDialogs, NothingToShareOutIsAnErrorAndChangesNothing) {
    struct Case {
        int button;
        std::vector<double> grains;
        std::vector<Hop> hops;
        int text;
    };
    const Case cases[] = {
        {kGrainButton, {}, {{"Bittering Hop", 1}}, 8079},
        {kGrainButton, {0}, {{"Bittering Hop", 1}}, 8079},
        {kHopButton, {160}, {}, 9388},
        {kHopButton, {160}, {{"Dry Hop", 2, HopUse::DryHop}}, 9388},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.button << " " << k.grains.size() << " " << k.hops.size());
        testsupport::Failures().Clear();
        Open(k.grains, k.hops);
        hop_bitterness::HopAmountPerIbu() = {5};
        const std::vector<double> grains = Amounts(GrainField::TypeId, GrainField::Amount);
        const std::vector<double> hops = Amounts(HopsField::TypeId, HopsField::Amount);
        const size_t blocks = Db().BlockCount();
        EXPECT_EQ(PressWith(k.button, [](SPanel&, const wxString&) { return int{SPanel::kOkId}; }), 0);
        ASSERT_EQ(testsupport::Failures().errors.size(), 1u);
        EXPECT_NE(testsupport::Failures().errors[0].Find(ResourceText(k.text)), wxNOT_FOUND);
        EXPECT_EQ(UndoStepCount(Design()), 0);
        EXPECT_EQ(Amounts(GrainField::TypeId, GrainField::Amount), grains);
        EXPECT_EQ(Amounts(HopsField::TypeId, HopsField::Amount), hops);
        EXPECT_EQ(Db().BlockCount(), blocks);
        if (k.button == kHopButton) EXPECT_TRUE(hop_bitterness::HopAmountPerIbu().empty());
        m_window->Destroy();
        Idle();
    }
}

// A hop set from its IBUs to half of them gets half its amount, and the recalculated recipe's
// bitterness follows; a dry hop, which gives none, is not listed and keeps its amount. Undo puts
// the amount back.
TEST_F(ShareDialogs, HopBitternessScalesEachListedHop) {
    Open({160}, {{"Bittering Hop", 1}, {"Dry Hop", 2, HopUse::DryHop}});
    const double ibuBefore = Working().GetDouble(R::Ibu);
    const double hopIbu = Items(HopsField::TypeId)[0].GetDouble(HopsField::Ibu);
    ASSERT_GT(hopIbu, 0);
    int rows = 0;
    double shownIbu = 0, shownAmount = 0;
    wxString name;
    PressWith(kHopButton, [&](SPanel& dialog, const wxString& title) {
        EXPECT_EQ(title, ResourceShortName(H::TypeId));
        BData& record = dialog.GetWorkingCopy();
        rows = record.GetInt(H::RowsInUse);
        name = record.GetStringValue(H::Hop(0));
        shownIbu = record.GetDouble(H::Ibu(0));
        shownAmount = record.GetDouble(H::Amt(0));
        TypeInto(&dialog, H::Ibu(0), wxString::FromCDouble(hopIbu / 2, 6));
        return int{SPanel::kOkId};
    });
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(name, Items(HopsField::TypeId)[0].GetStringValue(GenericId::LongName));
    EXPECT_NEAR(shownIbu, hopIbu, 1e-9);
    EXPECT_NEAR(shownAmount, 1, 1e-9);
    ExpectAmounts(Amounts(HopsField::TypeId, HopsField::Amount), {0.5, 2}, 1e-6);  // the IBUs typed to 6 places
    EXPECT_NEAR(Working().GetDouble(R::Ibu), ibuBefore / 2, 1e-3 * ibuBefore);
    ASSERT_EQ(UndoStepCount(Design()), 1);
    testsupport::Click(Design(), kUndoButton);
    ExpectAmounts(Amounts(HopsField::TypeId, HopsField::Amount), {1, 2});
    EXPECT_NEAR(Working().GetDouble(R::Ibu), ibuBefore, 1e-9 * ibuBefore);
}

// Extracts are measured out by volume: their rows show millilitres; other hops the hop weight
// unit of the options.
TEST_F(ShareDialogs, ExtractRowsShowMillilitres) {
    Open({160}, {{"Pellets", 1}, {"CO2 Extract", 0.5, HopUse::Boil, HopForm::Co2Extract},
                 {"ISO Extract", 0.5, HopUse::Boil, HopForm::IsoExtract}});
    std::vector<int> units;
    std::vector<wxString> unitTexts;
    PressWith(kHopButton, [&](SPanel& dialog, const wxString&) {
        BData& record = dialog.GetWorkingCopy();
        for (int row = 0; row < record.GetInt(H::RowsInUse); ++row) {
            units.push_back(record.GetUnitType(H::Amt(row)));
            wxString text;
            record.GetUnitsText(H::Amt(row), text);
            unitTexts.push_back(text);
        }
        return int{SPanel::kCancelId};
    });
    const int hopUnit = Corekit::GetOptions().GetInt(OptionId::HopWeightUnit);
    ASSERT_GT(hopUnit, 0);
    EXPECT_EQ(units, (std::vector<int>{hopUnit, Unit::Ml, Unit::Ml}));
    ASSERT_EQ(unitTexts.size(), 3u);
    EXPECT_EQ(unitTexts[1], GetUnitName(Unit::Ml));
    ExpectAmounts(Amounts(HopsField::TypeId, HopsField::Amount), {1, 0.5, 0.5});
}

}  // namespace
