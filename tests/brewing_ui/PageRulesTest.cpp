// The update rules of the ingredient pages, each as a table: the change, the record before,
// and the values, labels, enabled states and layout after.
#include <wx/checkbox.h>
#include <wx/dialog.h>

#include "PagesFixture.h"
#include "corekit/ui/SListCtrl.h"

namespace pagetest {
namespace page_rules_test {
// GrainPhase names a field id inside GrainField and also the scope of the phase values outside it.
// Tests that open GrainField use this alias for the field and write ::GrainPhase for the values,
// so the two don't clash.
constexpr int kPhase = GrainField::GrainPhase;

// Tells whether the layout has a control for the field at all; it doesn't look at visibility.
bool Shown(wxWindow* pane, int id) { return SPanel::FindControl(pane, id) != nullptr; }
// A missing control counts as not enabled, so a false answer alone doesn't prove that a disabled
// control is there. Tests that care about the difference check Shown() too.
bool Enabled(wxWindow* pane, int id) {
    wxWindow* control = SPanel::FindControl(pane, id);
    return control && control->IsEnabled();
}
// "(none)" keeps a missing label apart from one that is there but empty.
wxString Label(wxWindow* pane, int id) {
    wxWindow* label = pane->FindWindow(BData::GetLabelId(id));
    return label ? label->GetLabel() : wxString("(none)");
}
// A field's units label has the field's id plus 10000, so the label for field 7254 would be window
// 17254.
wxString UnitsLabel(wxWindow* pane, int id) {
    wxWindow* label = pane->FindWindow(id + 10000);
    return label ? label->GetLabel() : wxString("(none)");
}
// The expected side of the units checks: the text is asked of the record, so the tests need not
// spell out unit names.
wxString UnitsText(const BData& record, int id) {
    wxString units;
    record.GetUnitsText(id, units);
    return units;
}

using PagesRules = PagesTest;

// A new use lays the page out again with that use's timing fields; a whirlpool's boil time
// reads as its stand time.
TEST_F(PagesRules, HopsUseChangeRelaysOutTheTimingFields) {
    using namespace HopsField;
    struct Row {
        int before, after;
        std::vector<int> shown, absent;
        bool standTime;
    };
    // The absent lists are samples and not complete: the first wort row, for example, checks
    // DryHopDays but not the other two dry hop fields.
    const Row rows[] = {
        {HopUse::Boil, HopUse::Whirlpool, {BoilTime, WhirlpoolTemp}, {DryHopDays, DryHopStart, DryHopPhase}, true},
        {HopUse::Boil, HopUse::DryHop, {DryHopDays, DryHopStart, DryHopPhase}, {BoilTime, WhirlpoolTemp}, false},
        {HopUse::Whirlpool, HopUse::FirstWort, {BoilTime}, {WhirlpoolTemp, DryHopDays}, false},
        {HopUse::DryHop, HopUse::Mash, {BoilTime}, {WhirlpoolTemp, DryHopDays, DryHopStart}, false},
    };
    for (int templateId : {7403, 9125}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << templateId << ": use " << row.before << " -> " << row.after);
            BData hop = New(TypeId);
            hop.SetInt(InRecipe, 1);
            hop.SetInt(Use, row.before);
            SPanel* pane = Show(hop, templateId);
            Choose(pane, Use, row.after);
            EXPECT_EQ(pane->GetWorkingCopy().GetInt(Use), row.after);
            // The choice only asks for a new layout, which is made in the idle pass. The fields
            // can therefore be checked only after Idle(), which must also clear the request or the
            // page would be laid out again.
            EXPECT_TRUE(pane->relayoutRequested);
            Idle();
            EXPECT_FALSE(pane->relayoutRequested);
            for (int id : row.shown) EXPECT_TRUE(Shown(pane, id)) << id;
            for (int id : row.absent) EXPECT_FALSE(Shown(pane, id)) << id;
            wxString ownLabel;
            // The field's regular label, which each row with a boil time expects except the change
            // to whirlpool, where "Stand time" takes its place.
            hop.GetFieldLabel(BoilTime, ownLabel);
            // The dry hop row has no boil time and so no label to compare; its absence has been
            // checked just above.
            if (Shown(pane, BoilTime)) {
                EXPECT_EQ(Label(pane, BoilTime), row.standTime ? "Stand time" : ownLabel);
            }
            pane->Destroy();
        }
    }
}

// The amount's unit follows the form (extracts are measured by volume): its units label
// follows on the full page, the compact dialog and the picker.
TEST_F(PagesRules, HopsFormChangeRefreshesTheAmountUnits) {
    using namespace HopsField;
    for (int templateId : {7403, 9125, 7445}) {
        SCOPED_TRACE(templateId);
        BData hop = New(TypeId);
        hop.SetInt(InRecipe, 1);
        SPanel* pane = Show(hop, templateId);
        // Read before the form changes, to compare with afterwards.
        const wxString weight = UnitsLabel(pane, Amount);
        Choose(pane, Form, HopForm::Co2Extract);
        EXPECT_EQ(UnitsLabel(pane, Amount), UnitsText(pane->GetWorkingCopy(), Amount));
        // Agreement with the record isn't enough, as it would also hold if the form had no effect
        // on the unit. The label must differ from the earlier one too, which also fails if there
        // is no label at all, since both reads would then give "(none)".
        EXPECT_NE(UnitsLabel(pane, Amount), weight);
        pane->Destroy();
    }
}

// A type change with the phase still at mash moves extract-like kinds to the boil and fruit
// to the primary; any other phase stays. The page follows the type and opening it settles the
// phase.
TEST_F(PagesRules, GrainTypeChangePresetsThePhaseAndRelaysOut) {
    using namespace GrainField;
    struct Row {
        int typeBefore, phaseBefore, typeAfter, phaseAfter;
    };
    // The phase moves only away from mash: Grain at Mash becoming Extract goes to Boil, but Grain
    // at Steep becoming Extract stays at Steep. It doesn't move back either: Extract at Boil
    // becoming Grain stays at Boil.
    const Row rows[] = {
        {GrainType::Grain, ::GrainPhase::Mash, GrainType::Extract, ::GrainPhase::Boil},
        {GrainType::Grain, ::GrainPhase::Mash, GrainType::Sugar, ::GrainPhase::Boil},
        {GrainType::Adjunct, ::GrainPhase::Mash, GrainType::DryExtract, ::GrainPhase::Boil},
        {GrainType::Grain, ::GrainPhase::Mash, GrainType::Fruit, ::GrainPhase::Primary},
        {GrainType::Grain, ::GrainPhase::Mash, GrainType::Juice, ::GrainPhase::Primary},
        {GrainType::Grain, ::GrainPhase::Mash, GrainType::Adjunct, ::GrainPhase::Mash},
        {GrainType::Grain, ::GrainPhase::Steep, GrainType::Extract, ::GrainPhase::Steep},
        {GrainType::Extract, ::GrainPhase::Boil, GrainType::Grain, ::GrainPhase::Boil},
        {GrainType::Sugar, ::GrainPhase::Secondary, GrainType::Fruit, ::GrainPhase::Secondary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.typeBefore << " phase " << row.phaseBefore << " -> type "
                                        << row.typeAfter);
        BData grain = New(TypeId);
        grain.SetInt(InRecipe, 1);
        grain.SetInt(Type, row.typeBefore);
        grain.SetInt(kPhase, row.phaseBefore);
        // Starts unsettled so that the 1 expected below can only come from opening the page.
        grain.SetInt(PhaseSettled, 0);
        SPanel* pane = Show(grain, 7406);
        BData& copy = pane->GetWorkingCopy();
        EXPECT_EQ(copy.GetInt(PhaseSettled), 1);
        Choose(pane, Type, row.typeAfter);
        EXPECT_EQ(copy.GetInt(kPhase), row.phaseAfter);
        // The selection index is compared directly with the phase value, so the choice must list
        // the phases in the order of their numbers, without gaps.
        EXPECT_EQ(dynamic_cast<wxChoice*>(SPanel::FindControl(pane, kPhase))->GetSelection(), row.phaseAfter);
        EXPECT_TRUE(pane->relayoutRequested);
        Idle();
        // The expected layout is worked out from the new type alone. For Fruit, the sugar content
        // is shown and enabled and takes the place of the potential, while the moisture, which
        // belongs to malt, is gone.
        const bool extract = IsExtractLike(row.typeAfter), fruit = IsFruitKind(row.typeAfter);
        const bool malt = row.typeAfter == GrainType::Grain;
        // The late boil time is checked only for being enabled, so for the other types it may be
        // disabled or left out.
        EXPECT_EQ(Enabled(pane, LateBoilMinutes), extract);
        EXPECT_EQ(Shown(pane, SugarContent), fruit);
        EXPECT_EQ(Enabled(pane, SugarContent), fruit);
        EXPECT_EQ(Shown(pane, Potential), !fruit);
        EXPECT_EQ(Shown(pane, Moisture), malt);
        EXPECT_EQ(Shown(pane, IbuGalPerLb), row.typeAfter == GrainType::Extract);
        EXPECT_EQ(pane->GetWorkingCopy().GetInt(kPhase), row.phaseAfter) << "the relayout keeps the phase";
        pane->Destroy();
    }
}

// The fields that only a malt has are enabled only for type 0; the extract substitute only
// while the malt must be mashed. Enabled states follow the type at once, before the relayout.
TEST_F(PagesRules, GrainEnablesByTypeAndMashFlag) {
    using namespace GrainField;
    BData grain = New(TypeId);
    grain.SetInt(Type, GrainType::Grain);
    // Starts without the mash flag, so the extract substitute is disabled first and the tick below
    // has to enable it.
    grain.SetInt(RecommendMash, 0);
    SPanel* pane = Show(grain, 7406);
    EXPECT_FALSE(Enabled(pane, ExtractSubstitute));
    auto* mash = dynamic_cast<wxCheckBox*>(SPanel::FindControl(pane, RecommendMash));
    ASSERT_NE(mash, nullptr);
    mash->SetValue(true);
    // wxCheckBox::SetValue() sends no event, so the tick alone would not reach the pane. The event
    // is built by hand with the id, state and source that a click would give it.
    wxCommandEvent checked(wxEVT_CHECKBOX, RecommendMash);
    checked.SetInt(1);
    checked.SetEventObject(mash);
    mash->GetEventHandler()->ProcessEvent(checked);
    EXPECT_TRUE(Enabled(pane, ExtractSubstitute));
    for (int id : {CoarseFineDiff, Moisture, DiastaticPower, Protein, RecommendMash}) EXPECT_TRUE(Enabled(pane, id)) << id;
    // There is no Idle() after this choice, so the checks see the states that the change itself
    // set. The extract substitute must go off although the mash box was ticked a moment ago: the
    // type outweighs the flag.
    Choose(pane, Type, GrainType::Adjunct);
    for (int id : {CoarseFineDiff, Moisture, DiastaticPower, Protein, RecommendMash, ExtractSubstitute})
        EXPECT_FALSE(Enabled(pane, id)) << id;
}

// Every form change overwrites cells and monthly loss, what was typed there included.
TEST_F(PagesRules, YeastFormSetsCellsAndLoss) {
    using namespace YeastField;
    struct Row {
        int form;
        const wchar_t* laboratory;
        double cells, loss;
    };
    // The laboratory matters for liquid yeast: White Labs, in either case of letters, loses 10 and
    // Wyeast 21. A slant from White Labs still gets 21, so the laboratory's figure doesn't carry
    // over to that form.
    const Row rows[] = {
        {YeastForm::Liquid, L"White Labs", 100, 10}, {YeastForm::Liquid, L"WHITE LABS", 100, 10},
        {YeastForm::Liquid, L"Wyeast", 100, 21},     {YeastForm::Dry, L"Fermentis", 200, 1.66},
        {YeastForm::Slant, L"White Labs", 0.1, 21},  {YeastForm::Culture, L"", 100, 50},
    };
    for (int templateId : {7426, 9130}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << templateId << ": form " << row.form << " " << row.laboratory);
            BData yeast = New(TypeId);
            yeast.SetString(Laboratory, row.laboratory);
            // The record starts with another form than the row's, so that each row is a real
            // change: Dry starts from Liquid, the others from Dry.
            yeast.SetInt(Form, row.form == YeastForm::Dry ? YeastForm::Liquid : YeastForm::Dry);
            // 55 and the loss of 3 below occur in no row, so a value that the rule failed to
            // overwrite can't pass for a right one.
            yeast.SetDouble(CellsPerPackage, 55);
            yeast.SetDouble(MonthlyLoss, 3);
            SPanel* pane = Show(yeast, templateId);
            BData& copy = pane->GetWorkingCopy();
            // The form is set in the working copy and UpdateControls() is told which field
            // changed, so the rule runs without going through the choice control.
            copy.SetInt(Form, row.form);
            pane->UpdateControls(Form);
            EXPECT_DOUBLE_EQ(copy.GetDouble(CellsPerPackage), row.cells);
            EXPECT_DOUBLE_EQ(copy.GetDouble(MonthlyLoss), row.loss);
            wxString shown;
            copy.ToString(CellsPerPackage, shown, 0);
            // The text box is compared with the record's own text for the value, so the test
            // doesn't depend on how many decimals the field shows.
            EXPECT_EQ(Text(pane, CellsPerPackage)->GetValue(), shown);
            pane->Destroy();
        }
    }
}

// The misc's units labels follow a new unit choice on the full page and the compact dialog.
TEST_F(PagesRules, MiscUnitsLabelsFollowTheUnitChoice) {
    using namespace MiscField;
    for (int templateId : {7421, 9132}) {
        SCOPED_TRACE(templateId);
        BData misc = New(Type);
        // Starts from a known unit other than the one chosen below, so the labels have something
        // to follow.
        misc.SetInt(Units, MiscUnit::G);
        SPanel* pane = Show(misc, templateId);
        pane->GetWorkingCopy().SetInt(Units, MiscUnit::Tsp);
        pane->UpdateControls(Units);
        for (int id : {Inventory, Price}) {
            // A template may have no units label for one of these fields, and that field is then
            // passed over.
            if (pane->FindWindow(id + 10000)) {
                EXPECT_EQ(UnitsLabel(pane, id), UnitsText(pane->GetWorkingCopy(), id)) << id;
            }
        }
        // The price is checked again without the condition: if its label were missing, the
        // "(none)" would fail here, so the loop can't pass by skipping both fields.
        EXPECT_EQ(UnitsLabel(pane, Price), UnitsText(pane->GetWorkingCopy(), Price));
        pane->Destroy();
    }
}

// Runs the pickers as modal dialogs ended with OK, so the tests see what reaches the stored record
// and not just the pane's working copy. The library is the fixture's, so a test that loops over
// rows has to empty it after each one.
class PickerRules : public PagesTest {
protected:
    // Runs the picker of that template over the library, with the script playing the user,
    // and answers the scratch record the dialog filled (OK).
    BData Pick(int typeId, int templateId, const std::function<void(BData&)>& prepare,
               const std::function<void(SPanel*)>& script) {
        BData scratch = New(typeId);
        // Callers pass {} when they have nothing to prepare or no script to play. Both are tested
        // first, because calling an empty std::function throws.
        if (prepare) prepare(scratch);
        // Must be in place before ShowModal(), which would otherwise wait for a user.
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            // An EXPECT and a separate test for null, because the ASSERT macros return without a
            // value and can't be used in a lambda that answers an int.
            EXPECT_NE(pane, nullptr);
            if (pane && script) script(pane);
            return int{SPanel::kOkId};
        });
        auto* pane = new SPanel(m_frame, wxID_ANY);
        // A named local because the picker gets its address, and it has to last until ShowModal()
        // returns.
        BData library = Library(typeId);
        EXPECT_EQ(pane->ShowModal(m_frame, &m_db, scratch.GetId(), templateId, "Pick", &library), SPanel::kOkId);
        pane->Destroy();
        return scratch;
    }
};

// The add-misc dialog has put the water volume b into 7254; the pick's amount d for its batch
// size c becomes b x d / c, or stays d without a batch size; b stays.
TEST_F(PickerRules, MiscPickScalesTheAmountToTheWater) {
    using namespace MiscField;
    struct Row {
        double water, batch, amount, expected;
    };
    // 1280 of water with 2 per 640 gives 1280 x 2 / 640 = 4, and 320 with 8 per 1280 gives 2. A
    // batch size of 0 must not be divided by, so the 3 stays; water of 0 gives 0.
    const Row rows[] = {{640, 640, 2, 2}, {1280, 640, 2, 4}, {320, 1280, 8, 2}, {640, 0, 3, 3}, {0, 640, 5, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.water << " " << row.batch << " " << row.amount);
        BData item = AddToLibrary(Type, L"Irish Moss");
        item.SetDouble(BatchSize, row.batch);
        item.SetDouble(Amount, row.amount);
        // There is no script, so no row is selected by hand: the picker must take the library's
        // only item by itself when it opens.
        const BData picked = Pick(Type, 7452, [&](BData& scratch) { scratch.SetDouble(WaterVolume, row.water); }, {});
        wxString name;
        picked.GetString(Name, name);
        EXPECT_EQ(name, "Irish Moss");
        EXPECT_DOUBLE_EQ(picked.GetDouble(Amount), row.expected);
        EXPECT_DOUBLE_EQ(picked.GetDouble(WaterVolume), row.water);
        // The next row counts on its own item being the only one in the library.
        Library(Type).ClearTable(false);
    }
}

// A selection replaces the record but the fields each picker keeps: the user sets them, then
// picks another row.
TEST_F(PickerRules, APickKeepsWhatTheUserSet) {
    // The value is a double for whole-number fields too; the field's type decides how it is stored
    // and read back.
    struct Kept {
        int id;
        double value;
    };
    struct Row {
        int typeId, templateId;
        std::vector<Kept> kept;
        std::vector<int> replaced;  // taken from the library record
    };
    // The rows also show where the pickers differ: 7444 keeps the amount the user set, while the
    // plain picker 7474 keeps nothing and takes even the amount from the library.
    const Row rows[] = {
        {HopsField::TypeId, 7445,
         {{HopsField::Amount, 2.5}, {HopsField::BoilTime, 15}, {HopsField::DryHopDays, 4}, {HopsField::DryHopStart, 2},
          {HopsField::DryHopPhase, 2}, {HopsField::Use, HopUse::Whirlpool}, {HopsField::WhirlpoolTemp, 170}},
         {HopsField::Alpha}},
        {HopsField::TypeId, 7490, {{HopsField::Inventory, 3}}, {HopsField::Alpha}},
        {GrainField::TypeId, 7444, {{GrainField::Amount, 80}}, {GrainField::Colour}},
        {GrainField::TypeId, 7491, {{GrainField::Inventory, 40}}, {GrainField::Colour}},
        {GrainField::TypeId, 7474, {}, {GrainField::Colour, GrainField::Amount}},
        {YeastField::TypeId, 7446, {{YeastField::Packages, 3}}, {YeastField::CellsPerPackage}},
        {YeastField::TypeId, 7492, {{YeastField::Inventory, 6}}, {YeastField::CellsPerPackage}},
        {MiscField::Type, 7493, {{MiscField::Inventory, 9}}, {MiscField::BatchSize}},
        {WaterField::Type, 7447, {{WaterField::Amount, 1000}}, {WaterField::Calcium}},
        {WaterField::Type, 9217, {{WaterField::Inventory, 300}}, {WaterField::Calcium}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.templateId);
        for (const wchar_t* name : {L"First", L"Second"}) {
            BData item = AddToLibrary(row.typeId, name);
            // The first item gets 11 and the second 22 in each replaced field, so the value found
            // at the end tells which row it came from.
            for (int id : row.replaced) item.SetDouble(id, name[0] == 'F' ? 11 : 22);
        }
        const BData picked = Pick(row.typeId, row.templateId, {}, [&](SPanel* pane) {
            BData& copy = pane->GetWorkingCopy();
            for (const Kept& kept : row.kept) {
                // Each value goes in through the setter for its field's type. A fraction such as
                // the 2.5 for the hop amount needs a double field, as the cast to int would cut it
                // to 2.
                if (copy.GetFieldType(kept.id) == FieldDouble)
                    copy.SetDouble(kept.id, kept.value);
                else
                    copy.SetInt(kept.id, static_cast<int>(kept.value));
            }
            // Rows count from 0, so this is "Second". It has to come after the values are set,
            // because the selection is what replaces the record and puts them at risk.
            SelectPickRow(pane, 1);
        });
        wxString name;
        picked.GetString(picked.GetNameFieldId(), name);
        EXPECT_EQ(name, "Second");
        for (const Kept& kept : row.kept) {
            // Read back by the same type test that chose the setter above.
            const bool isDouble = picked.GetFieldType(kept.id) == FieldDouble;
            EXPECT_DOUBLE_EQ(isDouble ? picked.GetDouble(kept.id) : picked.GetInt(kept.id), kept.value) << kept.id;
        }
        for (int id : row.replaced) EXPECT_DOUBLE_EQ(picked.GetDouble(id), 22) << id;
        Library(row.typeId).ClearTable(false);
    }
}

// The picked grain's phase suits the picking recipe: mashed in partial-mash and all-grain
// recipes (all grain when none is open), steeped in extract recipes; other phases stay.
TEST_F(PickerRules, GrainPickerPhaseFollowsThePickingRecipe) {
    using namespace GrainField;
    struct Row {
        int recipeType;  // -1: no picking recipe
        int libraryPhase, expected;
    };
    // Types 1 and 2, and no recipe at all, turn Steep into Mash; type 0 turns Mash into Steep.
    // Type 4 leaves Steep alone, and Boil stays even for type 0, as the rule only swaps mash and
    // steep.
    const Row rows[] = {
        {-1, ::GrainPhase::Steep, ::GrainPhase::Mash}, {2, ::GrainPhase::Steep, ::GrainPhase::Mash},
        {1, ::GrainPhase::Steep, ::GrainPhase::Mash},  {0, ::GrainPhase::Mash, ::GrainPhase::Steep},
        {0, ::GrainPhase::Steep, ::GrainPhase::Steep}, {2, ::GrainPhase::Mash, ::GrainPhase::Mash},
        {4, ::GrainPhase::Steep, ::GrainPhase::Steep}, {0, ::GrainPhase::Boil, ::GrainPhase::Boil},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "recipe type " << row.recipeType << ", phase " << row.libraryPhase);
        // The recipe of the row before would still be open otherwise, and the -1 rows depend on
        // there being none.
        ClearPickingRecipe();
        if (row.recipeType >= 0) PickForRecipe(row.recipeType);
        AddToLibrary(TypeId, L"Crystal 40").SetInt(kPhase, row.libraryPhase);
        // The 24 is set before the dialog opens, so it also has to survive the pick that the
        // picker makes by itself.
        const BData picked = Pick(TypeId, 7444, [](BData& scratch) { scratch.SetDouble(Amount, 24); }, {});
        EXPECT_EQ(picked.GetInt(kPhase), row.expected);
        EXPECT_DOUBLE_EQ(picked.GetDouble(Amount), 24);
        Library(TypeId).ClearTable(false);
    }
}

// The hop picker enables each timing field only for the use it belongs to.
TEST_F(PickerRules, HopPickerEnablesTheTimingOfTheUse) {
    using namespace HopsField;
    struct Row {
        int use;
        bool boil, whirlpool, dryHop;
    };
    // Whirlpool is the one use with two timing fields enabled, since its boil time serves as the
    // stand time.
    const Row rows[] = {{HopUse::Boil, true, false, false},
                        {HopUse::Whirlpool, true, true, false},
                        {HopUse::DryHop, false, false, true},
                        {HopUse::FirstWort, true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.use);
        BData hop = New(TypeId);
        SPanel* pane = Show(hop, 7445);
        // No Idle() follows, so the enabled states have to change with the choice itself, without
        // waiting for a relayout.
        Choose(pane, Use, row.use);
        EXPECT_EQ(Enabled(pane, BoilTime), row.boil);
        EXPECT_EQ(Enabled(pane, WhirlpoolTemp), row.whirlpool);
        for (int id : {DryHopDays, DryHopStart, DryHopPhase}) EXPECT_EQ(Enabled(pane, id), row.dryHop) << id;
        pane->Destroy();
    }
}

// The inventory pages preset their amount when built; the user's amount survives a relayout.
TEST_F(PagesRules, InventoryPresetOnlyWhenFirstBuilt) {
    struct Row {
        int typeId, templateId, field;
        double preset;
    };
    // The presets are in the fields' stored units and differ by type, for example 16 for grain and
    // 128 for water.
    const Row rows[] = {{HopsField::TypeId, 7490, HopsField::Inventory, 1},
                        {GrainField::TypeId, 7491, GrainField::Inventory, 16},
                        {YeastField::TypeId, 7492, YeastField::Inventory, 1},
                        {MiscField::Type, 7493, MiscField::Inventory, 1},
                        {WaterField::Type, 9217, WaterField::Inventory, 128}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.templateId);
        BData record = New(row.typeId);
        // 50 is no type's preset, so finding the preset in the working copy proves that building
        // the page replaced the stored amount.
        record.SetDouble(row.field, 50);
        SPanel* pane = Show(record, row.templateId);
        EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(row.field), row.preset);
        pane->GetWorkingCopy().SetDouble(row.field, 7);
        // The 7 went straight into the working copy, so the controls are brought up to date before
        // the rebuild; they would otherwise still show the preset.
        pane->TransferData(false);
        pane->Rebuild();
        // A rebuild that applied the preset again would give the row's preset here, and none of
        // them is 7.
        EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(row.field), 7);
        EXPECT_DOUBLE_EQ(record.GetDouble(row.field), 50) << "only the working copy changes";
        pane->Destroy();
    }
}

}  // namespace
}  // namespace pagetest
