// The recipe tool commands through their dialogs (answered by a script): from a list each is one
// undoable edit commit of the stored recipe, from an open editor the form shows the result and
// the stored recipe waits for Save; the questions and titles on the shipped resources.
#include <functional>

#include "brewing/EquipmentSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SPanel.h"
#include "documents/CommitToolResult.h"
#include "tests/documents/InventoryFixture.h"

namespace recipe_tools_test {
using testsupport::Answers;

// Answers each tool dialog: the script sees the dialog's working copy and picks the button.
class ToolDialogScript {
public:
    using Script = std::function<int(BData& copy, wxDialog& dialog)>;
    // Installing the script swaps the modal runner for everything that opens a dialog, so it is in
    // force from construction until the destructor puts the former runner back. The lambda keeps
    // this object's address, so the script has to live through the tool command it answers.
    explicit ToolDialogScript(Script script) {
        m_previous = SetModalRunner([this, script](wxDialog& dialog) {
            ++shown;
            title = dialog.GetTitle();
            // Only the dialog's direct children are searched, and the first SPanel found is taken
            // as the form. What the script returns becomes the dialog's modal result, so the tool
            // goes on as if that button had been pressed.
            for (wxWindow* child : dialog.GetChildren())
                if (auto* pane = dynamic_cast<SPanel*>(child)) return script(pane->GetWorkingCopy(), dialog);
            ADD_FAILURE() << "no form in the dialog";
            // Cancel makes the tool stop after the failure is recorded. The braces turn the id
            // into an int, which the lambda needs because its return statements must all deduce
            // the same type.
            return int{SPanel::kCancelId};
        });
    }
    ~ToolDialogScript() { SetModalRunner(m_previous); }
    // A copy would put the former runner back a second time, and the installed lambda would still
    // point at the first object.
    ToolDialogScript(const ToolDialogScript&) = delete;
    ToolDialogScript& operator=(const ToolDialogScript&) = delete;
    // Both are written before the form is looked up. The title is that of the last dialog shown,
    // while the count covers every dialog run under this script.
    int shown = 0;
    wxString title;

private:
    ModalRunner m_previous;
};

class RecipeToolsTest : public InventoryTest {
protected:
    // The starter library's first recipe: hops, grains and an equipment of its own.
    BData Starter() { return Record(Recipes().TableGetAt(0)); }
    // A duplicate record to hold against the recipe later with IsEqual. It lives in the database
    // like any other record, so the tests delete it once the comparison is done.
    BData Before(const BData& recipe) { return Record(recipe.Duplicate()); }
    // The raw pointer is handed over because the document owns a command it answers with true. One
    // answered with false stays with the caller, as NotARecipeOrNotATool relies on.
    bool Run(int id, const BData& recipe) { return doc->RecipeToolCommand(RecipeCommand(id, recipe).release()); }
    BData EquipmentOf(const BData& recipe) { return Record(recipe.GetLink(RecipeField::Equipment)); }
};

// A document whose dispatcher only records what it is asked.
class RecordingDocument : public KWDocument {
public:
    using KWDocument::KWDocument;
    // Stands in for the dispatcher and, like it, owns the command it is given. The copy for the
    // second request is taken before the delete. If the nested request were run again, it would
    // come back into this method and add another entry to the record.
    bool ProcessCommand(BCommand* cmd) override {
        asked.push_back({cmd->commandId, cmd->value});
        // The report command again while its view is being opened: it does not run twice.
        auto again = std::make_unique<BCommand>(*cmd);
        // The command arrives here as 8948, the id the report tool sends on, so the copy is set
        // back to the report command itself.
        again->commandId = 8217;
        EXPECT_TRUE(RecipeToolCommand(again.release()));
        delete cmd;
        return true;
    }
    std::vector<std::pair<int, int>> asked;
};

TEST_F(RecipeToolsTest, TheReportCommandOpensTheReportViewOnceWhileItRuns) {
    // This document has a database of its own, separate from the fixture's. The recipe is created
    // in it and the command's db points to it, so that currentItem is looked up where the record
    // lives.
    RecordingDocument recording(DocumentBuilders{}, DataFolder());
    BData recipe(&recording.GetDb(), recording.GetDb().NewRecordById(RecipeField::TypeId));
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = 8217;
    cmd->db = &recording.GetDb();
    cmd->currentItem = recipe.GetId();
    EXPECT_TRUE(recording.RecipeToolCommand(cmd.release()));
    // One entry proves two things: the report command was passed on as 8948 with value 1, and the
    // nested request was answered true without sending anything further.
    EXPECT_EQ(recording.asked, (std::vector<std::pair<int, int>>{{8948, 1}}));
    recipe.Delete();
}

TEST_F(RecipeToolsTest, NotARecipeOrNotATool) {
    // The two halves fail for different reasons: here a tool's id comes with a hop instead of a
    // recipe, below a recipe comes with an id that is no tool's. Both commands are passed with
    // get(), not release(), since the unique_ptr still has to free them after the false answer.
    auto hop = RecipeCommand(7468, Hop(0));
    EXPECT_FALSE(doc->RecipeToolCommand(hop.get())) << "the caller keeps it";
    auto other = RecipeCommand(7480, Starter());
    EXPECT_FALSE(doc->RecipeToolCommand(other.get()));
    EXPECT_TRUE(doc->GetUndoList().empty());
}

TEST_F(RecipeToolsTest, FromAListEachToolIsOneUndoableEditThroughItsDialog) {
    // The gravity factor is small because the figure is a specific gravity close to 1: a recipe at
    // 1.050 times 1.01 gives 1.0605, which lifts 50 points to about 60. A factor such as the 1.25
    // used for bitterness would ask for an impossible gravity.
    const struct {
        int id;
        const char* title;
        int target;  // the working field the dialog sets, and the figure it moves
        int figure;
        double factor;
    } cases[] = {
        {7468, "Adjust Bitterness", RecipeField::TargetIbu, RecipeField::Ibu, 1.25},
        {7469, "Adjust Gravity", RecipeField::TargetOg, RecipeField::EstOg, 1.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        BData recipe = Starter();
        // Read before the duplicate is taken, since reading a figure recalculates the recipe; the
        // duplicate then holds the recalculated state that undo is compared with.
        const double figure = recipe.GetDouble(c.figure);
        BData before = Before(recipe);
        // Cancel goes first on the same recipe. The undo list is counted only after both rounds,
        // so the single entry has to cover them together.
        for (const int button : {int{SPanel::kCancelId}, int{SPanel::kOkId}}) {
            ToolDialogScript script([&](BData& copy, wxDialog&) {
                // The Cancel round writes a target too. When the OK round opens and the target is
                // again the untouched figure, the cancelled value has not leaked into the stored
                // recipe.
                EXPECT_NEAR(copy.GetDouble(c.target), figure, 1e-9) << "the target starts at the figure";
                copy.SetDouble(c.target, figure * c.factor);
                return button;
            });
            ASSERT_TRUE(Run(c.id, recipe));
            EXPECT_EQ(script.shown, 1);
            EXPECT_EQ(script.title, c.title) << "the command's short name";
        }
        ASSERT_EQ(doc->GetUndoList().size(), 1u) << "Cancel keeps nothing, OK one edit";
        // Before any figure is read: reading one recalculates the recipe in memory.
        ExpectFilesMatchMemory({RecipeField::TypeId});
        EXPECT_NEAR(recipe.GetDouble(c.figure), figure * c.factor, figure * 0.01);
        ASSERT_TRUE(doc->Undo());
        EXPECT_TRUE(recipe.IsEqual(before)) << "undo gives the recipe back";
        before.Delete();
        // Undo moved the edit to the redo side. Dropping it gives the next tool a clean history,
        // in which its own edit is again the only one.
        doc->ClearRedo();
    }
}

TEST_F(RecipeToolsTest, RefusedTargetsShowTheirMessageAndChangeNothing) {
    // A single grain and no hops: there is no bitterness to scale, whatever target is entered.
    BData hopless = RecipeWith("Hopless", {Ingredient(kGrain, "Tool Malt", "", 160)});
    {
        ToolDialogScript script([](BData& copy, wxDialog&) {
            copy.SetDouble(RecipeField::TargetIbu, 30);
            return int{SPanel::kOkId};
        });
        // The answer is queued before the command runs because the message comes up inside Run,
        // after the dialog has closed with OK.
        Answers().Press(4);
        ASSERT_TRUE(Run(7468, hopless));
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, "Recipe must have some hops in it to be scaled!");
        EXPECT_EQ(Answers().Asked()[0].caption, "Message");
        // Clears the record of questions, so that the size checks of the colour cases below count
        // from zero.
        Answers().Reset();
    }
    BData recipe = Starter();
    const double colour = recipe.GetDouble(RecipeField::EstColor);
    // Two ways in which OK leaves the recipe alone. A target 0.00005 from the present colour ends
    // silently, while 500 is beyond what the tool can reach and brings up the message.
    const struct {
        double target;
        bool outOfReach;
    } cases[] = {{colour + 0.00005, false}, {500, true}};
    for (const auto& c : cases) {
        ToolDialogScript script([&](BData& copy, wxDialog&) {
            EXPECT_TRUE(copy.GetStringValue(RecipeField::ColorAdjustText).empty() ||
                        copy.GetStringValue(RecipeField::ColorAdjustText) != "stale");
            copy.SetDouble(RecipeField::TargetColor, c.target);
            return int{SPanel::kOkId};
        });
        if (c.outOfReach) Answers().Press(4);
        ASSERT_TRUE(Run(7472, recipe));
        ASSERT_EQ(Answers().Asked().size(), c.outOfReach ? 1u : 0u) << c.target;
        if (c.outOfReach) {
            EXPECT_EQ(Answers().Asked()[0].message, ResourceText(8533));
        }
        Answers().Reset();
    }
    // Checked once after both colour cases and the hopless recipe, so none of the accepted dialogs
    // may have left an edit behind.
    EXPECT_TRUE(doc->GetUndoList().empty());
    EXPECT_DOUBLE_EQ(recipe.GetDouble(RecipeField::EstColor), colour);
}

// A cider of 5.00 gal of juice at 1.050 in a 5.00 gal batch. A stronger target would need more
// juice than the batch holds: refused with the message, no edit kept. A weaker one takes less
// juice and the brew day adds the water that makes up the batch.
TEST_F(RecipeToolsTest, AGravityTargetNeedingMoreMustThanTheBatchIsRefused) {
    BData juice = Ingredient(kGrain, "Apple Juice");
    juice.SetInt(GrainField::Type, GrainType::Juice);
    juice.SetInt(GrainField::GrainPhase, GrainPhase::Primary);
    ASSERT_TRUE(juice.FromString(GrainField::FruitGravity, "1.050", 0));
    ASSERT_TRUE(juice.FromString(GrainField::Amount, "5", 0));
    BData cider = RecipeWith("Cider", {juice});
    cider.SetInt(RecipeField::Type, RecipeType::Cider);
    // Volumes are stored in fluid ounces: 5 gal x 128 = 640. With the top-up at zero, the juice
    // alone fills the batch and there is no room for more.
    cider.SetDouble(RecipeField::BatchSize, 640);
    cider.SetDouble(RecipeField::TopUp, 0);
    ASSERT_NEAR(cider.GetDouble(RecipeField::EstOg), 1.050, 0.0005);
    // Formats a field as the user sees it, units included, so the refused case is compared at
    // display precision and not on the stored double.
    auto shown = [](const BData& record, int id) {
        wxString text;
        record.ToString(id, text, TextWithUnits);
        return text;
    };
    // Each call installs its own script, which is gone again when the call returns. The ASSERT
    // inside leaves only this lambda, not the test, so the checks after each call still run.
    auto adjust = [&](double target) {
        ToolDialogScript script([target](BData& copy, wxDialog&) {
            copy.SetDouble(RecipeField::TargetOg, target);
            return int{SPanel::kOkId};
        });
        ASSERT_TRUE(Run(7469, cider));
    };
    Answers().Press(4);
    // Gravity points scale with the juice: 60 points instead of 50 need about 5 x 60 / 50 = 6 gal,
    // one more than the batch holds.
    adjust(1.060);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(10986));
    EXPECT_EQ(Answers().Asked()[0].caption, "Message");
    Answers().Reset();
    EXPECT_TRUE(doc->GetUndoList().empty());
    // Read through the recipe's own ingredient table, because that is what the tool adjusts and
    // what the brew day uses.
    const BData kept = Record(Record(cider.GetLink(RecipeField::Ingredients)).TableGetAt(0));
    EXPECT_EQ(shown(kept, GrainField::Amount), "5.00 gal");
    EXPECT_EQ(shown(cider, RecipeField::PrimaryWaterAdd), "0.00 gal");

    // Going down to 40 points takes about 5 x 40 / 50 = 4 gal of juice. No answer is queued, since
    // this target has to go through without a message.
    adjust(1.040);
    EXPECT_TRUE(Answers().Asked().empty());
    EXPECT_EQ(doc->GetUndoList().size(), 1u);
    const BData adjusted = Record(Record(cider.GetLink(RecipeField::Ingredients)).TableGetAt(0));
    // 5 gal of juice typed at 1.050 give an OG of 1.04992 (its points count the gravity as Brix,
    // its volume as Plato): 4.006 gal of juice and 0.994 gal of water.
    EXPECT_NEAR(adjusted.GetDisplayValue(GrainField::Amount), 4.00, 0.01);
    EXPECT_NEAR(cider.GetDisplayValue(RecipeField::PrimaryWaterAdd), 1.00, 0.01);
}

TEST_F(RecipeToolsTest, ScalingAsksWhenOnlyTheSizesOfTheSameEquipmentChanged) {
    BData recipe = Starter();
    const double batch = EquipmentOf(recipe).GetDouble(EquipmentField::BatchSize);
    // The order matters, as all cases share one recipe: the first two must leave it at the old
    // size, and only the last may double it. Moved up, the scaled case would spoil the starting
    // size of those after it.
    const struct {
        const char* what;
        double newBatch;
        int answer;  // to question 8524; 0: none asked
        bool scaled;
    } cases[] = {
        {"unchanged", batch, 0, false},
        {"new batch size, No", batch * 2, 8, false},
        {"new batch size, Yes", batch * 2, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ToolDialogScript script([&](BData& copy, wxDialog&) {
            // As the dialog does: the equipment recalculates its volumes from the new size.
            BData equipment(copy.GetDb(), copy.GetLink(RecipeField::Equipment));
            // In the unchanged case the equipment is not touched at all, so OK has nothing to
            // scale and nothing to ask.
            if (c.newBatch != batch) {
                equipment.SetDouble(EquipmentField::BatchSize, c.newBatch);
                // Read for its effect only: asking for this field makes the equipment work out its
                // volumes. It has to follow the new batch size, otherwise they would still belong
                // to the old one.
                equipment.GetDouble(EquipmentField::Recalc);
            }
            return int{SPanel::kOkId};
        });
        if (c.answer) Answers().Press(c.answer);
        ASSERT_TRUE(Run(7470, recipe));
        ASSERT_EQ(Answers().Asked().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(Answers().Asked()[0].message, ResourceText(8524));
        }
        // Answering No throws the whole tool run away even though the dialog was closed with OK:
        // no edit is kept and the recipe's batch size stays as it was.
        EXPECT_EQ(doc->GetUndoList().size(), c.scaled ? 1u : 0u);
        EXPECT_NEAR(recipe.GetDouble(RecipeField::BatchSize), c.scaled ? batch * 2 : batch, 1e-6);
        Answers().Reset();
    }
}

TEST_F(RecipeToolsTest, AMeadStartsScalingWithoutKeptBitternessAndTheChoiceIsRemembered) {
    BData recipe = Starter();
    recipe.SetInt(RecipeField::Type, 4);
    // The remembered choice is set to keep the bitterness, so the 0 offered below can only come
    // from the recipe being a mead.
    Corekit::GetOptions().SetInt(8476, 1);
    // Neither of the two choices, so the check below also fails if the script never ran.
    int offered = -1;
    ToolDialogScript script([&](BData& copy, wxDialog&) {
        offered = copy.GetInt(RecipeField::KeepBitterness);
        BData equipment(copy.GetDb(), copy.GetLink(RecipeField::Equipment));
        // The new name makes this another piece of equipment, not the same one resized, so the
        // question of the previous test is not expected and no answer is queued.
        equipment.SetString(EquipmentField::Name, "Bigger Kettle");
        equipment.SetDouble(EquipmentField::BatchSize, equipment.GetDouble(EquipmentField::BatchSize) * 1.5);
        equipment.GetDouble(EquipmentField::Recalc);
        copy.SetInt(RecipeField::KeepBitterness, 0);
        return int{SPanel::kOkId};
    });
    ASSERT_TRUE(Run(7470, recipe));
    EXPECT_EQ(offered, 0);
    // The option was 1 before the run, so the 0 found here was written by the accepted dialog.
    EXPECT_EQ(Corekit::GetOptions().GetInt(8476), 0);
    EXPECT_EQ(doc->GetUndoList().size(), 1u);
}

TEST_F(RecipeToolsTest, ConversionProposesTheOtherTypeWithTheGrainUsedLastTime) {
    BData grains = Library(GrainField::TypeId);
    const wxString extract = Record(grains.TableGetAt(0)).GetName();
    const wxString malt = Record(grains.TableGetAt(1)).GetName();
    // One option per direction: 8300 holds the base used towards type 0, 8301 the one used towards
    // type 2. Two different grains are stored so that a mix-up of the two would show.
    Corekit::GetOptions().SetString(8300, extract);
    Corekit::GetOptions().SetString(8301, malt);
    // Type 2 is proposed as 0, while 0 and 1 are both proposed as 2. Type 4 has no counterpart and
    // stays 4, so its empty grain name skips the grain check.
    const struct {
        int type, proposed;
        wxString grain;
    } cases[] = {{2, 0, extract}, {0, 2, malt}, {1, 2, malt}, {4, 4, ""}};
    BData recipe = Starter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        recipe.SetInt(RecipeField::Type, c.type);
        ToolDialogScript script([&](BData& copy, wxDialog&) {
            EXPECT_EQ(copy.GetInt(RecipeField::Type), c.proposed);
            EXPECT_EQ(copy.GetInt(RecipeField::ConvertType), c.type);
            if (!c.grain.empty()) {
                EXPECT_EQ(BData(copy.GetDb(), copy.GetLink(RecipeField::ConvertGrain)).GetName(), c.grain);
            }
            // Cancel in every case keeps the conversion from running, so one recipe and the same
            // two remembered names serve all four rounds.
            return int{SPanel::kCancelId};
        });
        ASSERT_TRUE(Run(7471, recipe));
    }
    EXPECT_TRUE(doc->GetUndoList().empty());
}

// Towards extract the base must be an extract. With the grain the dialog holds when no base was
// remembered ("New Grain", a grain) OK says so and converts nothing; with the library's Light
// Dry Extract the pale ale becomes an extract recipe inside its style's gravity, with no grain
// above a pound.
TEST_F(RecipeToolsTest, ConvertingToExtractNeedsAnExtractAsTheBase) {
    BData recipe = Starter();
    ASSERT_EQ(recipe.GetInt(RecipeField::Type), 2);
    BData before = Before(recipe);
    Corekit::GetOptions().SetString(8300, "");
    {
        ToolDialogScript script([](BData& copy, wxDialog&) {
            EXPECT_EQ(copy.GetInt(RecipeField::Type), 0);
            const BData grain(copy.GetDb(), copy.GetLink(RecipeField::ConvertGrain));
            EXPECT_EQ(grain.GetName(), "New Grain");
            EXPECT_EQ(grain.GetInt(GrainField::Type), GrainType::Grain);
            return int{SPanel::kOkId};
        });
        // OK is accepted by the dialog itself; the refusal comes afterwards as a message, which
        // needs its answer queued beforehand.
        Answers().Press(4);
        ASSERT_TRUE(Run(7471, recipe));
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, ResourceText(10985));
        Answers().Reset();
    }
    EXPECT_TRUE(doc->GetUndoList().empty());
    EXPECT_TRUE(recipe.IsEqual(before)) << "the recipe is unchanged";
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(8300), "") << "nothing converted, nothing remembered";
    before.Delete();

    Corekit::GetOptions().SetString(8300, "Light Dry Extract");
    {
        // The script changes nothing, so the conversion runs on what the dialog proposes: type 0
        // with the remembered extract as the base.
        ToolDialogScript script([](BData&, wxDialog&) { return int{SPanel::kOkId}; });
        ASSERT_TRUE(Run(7471, recipe));
    }
    EXPECT_EQ(doc->GetUndoList().size(), 1u);
    EXPECT_EQ(recipe.GetInt(RecipeField::Type), 0);
    const double og = recipe.GetDouble(RecipeField::EstOg);
    EXPECT_GE(og, recipe.GetDouble(RecipeField::OgMin));
    EXPECT_LE(og, recipe.GetDouble(RecipeField::OgMax));
    bool hasExtract = false;
    for (int handle : BData(&Db(), recipe.GetInt(RecipeField::Ingredients)).TableItems()) {
        const BData item = Record(handle);
        // The ingredients table mixes record types, and the grain fields mean nothing on a hop or
        // another kind of ingredient, so those are passed over before any is read.
        if (item.GetSchemaId() != GrainField::TypeId) continue;
        const int type = item.GetInt(GrainField::Type);
        hasExtract = hasExtract || type == GrainType::DryExtract;
        // Amounts are in ounces, so 16 is the one pound limit. It applies to grains and adjuncts
        // only; the dry extract now carries the gravity and may weigh far more.
        if (type == GrainType::Grain || type == GrainType::Adjunct) {
            EXPECT_LE(item.GetDouble(GrainField::Amount), 16) << item.GetName();
        }
    }
    EXPECT_TRUE(hasExtract);
}

TEST_F(RecipeToolsTest, FromAnEditorTheFormShowsTheResultAndTheStoredRecipeWaitsForSave) {
    BData recipe = Starter();
    auto* view = new SView(new wxPanel(frame), wxID_ANY);
    view->CreateEditor(&Db(), RecipeField::TypeId, recipe.GetId(), nullptr);
    doc->AddWindow(view);
    ASSERT_NE(view->GetForm(), nullptr);
    // The form edits a working copy with a record id of its own. The test follows this record and
    // the stored recipe side by side to see which of them the tool changes.
    BData working = view->GetForm()->GetWorkingCopy();
    ASSERT_TRUE(working.IsValid());
    const double ibu = recipe.GetDouble(RecipeField::Ibu);
    BData before = Before(recipe);
    ToolDialogScript script([&](BData& copy, wxDialog&) {
        copy.SetDouble(RecipeField::TargetIbu, ibu * 1.5);
        return int{SPanel::kOkId};
    });
    // As the dispatcher fills it: the editor's working copy in the library's database.
    auto cmd = RecipeCommand(7468, working);
    view->FillCommand(cmd.get());
    // Set after FillCommand, so that the library's database is what the command carries whatever
    // the view filled in.
    cmd->db = &Db();
    // The rest depends on this: the command has to name the form's working copy. With the stored
    // recipe's id it would no longer test the path from an open editor.
    ASSERT_EQ(cmd->currentItem, working.GetId());
    ASSERT_TRUE(doc->RecipeToolCommand(cmd.release()));
    // The tolerance is narrow against the change: with 30 IBU the target is 45, and results from
    // 44.4 to 45.6 pass.
    EXPECT_NEAR(working.GetDouble(RecipeField::Ibu), ibu * 1.5, ibu * 0.02) << "the form's copy has the result";
    EXPECT_TRUE(recipe.IsEqual(before)) << "the stored recipe waits for Save";
    EXPECT_TRUE(doc->GetUndoList().empty()) << "the editor keeps its own undo step";

    // The recipe editor's hand-back, once attached, takes the result instead.
    int handedBack = 0;
    // The hook refers to local variables of this test, so the former hook is put back as soon as
    // the second command returns, before the count is checked.
    CommitToolResultHook previous = SetCommitToolResultHook([&](SPanel* form, BData& adjusted, BCommand& command) {
        EXPECT_EQ(form, view->GetForm());
        EXPECT_EQ(command.commandId, 7468);
        EXPECT_TRUE(adjusted.IsValid());
        ++handedBack;
    });
    // A second command is needed because the document took the first one. The dialog script is
    // still installed and answers this run as well.
    auto again = RecipeCommand(7468, working);
    view->FillCommand(again.get());
    again->db = &Db();
    ASSERT_TRUE(doc->RecipeToolCommand(again.release()));
    SetCommitToolResultHook(previous);
    EXPECT_EQ(handedBack, 1);
    before.Delete();
    view->Dispose();
}
}  // namespace
