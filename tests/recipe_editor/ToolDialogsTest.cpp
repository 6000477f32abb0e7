// The five recipe tool dialogs as the brewer meets them: started from the design page's range
// bars (or the frame's menu) of a recipe open in an editor view, they show what is typed live,
// hand an OK back to the editor as one undo step, and change nothing on Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SSlider.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SView.h"
#include "support/ScratchFolder.h"
#include "support/Screenshot.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/OptionTextScope.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace tool_dialogs_test {
using editortest::OptionTextScope;
using editortest::RecipeEditorTest;
using testsupport::Answers;
namespace R = RecipeField;
constexpr int kUndoButton = 9122;
constexpr int kGrainPicker = 7474;

class ToolDialogs : public RecipeEditorTest {
protected:
    void TearDown() override {
        if (m_view) m_view->Dispose();
        if (m_editorFrame) m_editorFrame->Destroy();
        RecipeEditorTest::TearDown();
    }

    // The recipe in an editor view whose frame hands the tool commands to the document with the
    // view's command, as the program's frame does.
    void OpenEditor(const BData& recipe) {
        m_editorFrame = new SFrame(nullptr, "editor", nullptr);
        m_editorFrame->SetSize(1100, 800);
        m_view = new SView(m_editorFrame, wxID_ANY);
        m_view->CreateEditor(&Db(), R::TypeId, recipe.GetId(), nullptr);
        m_doc->AddWindow(m_view);
        m_editorFrame->Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event) {
                auto cmd = std::make_unique<BCommand>();
                cmd->commandId = event.GetId();
                m_view->FillCommand(cmd.get());
                cmd->db = &Db();  // an editor's view carries none: the dispatcher gives the library's
                BCommand* raw = cmd.release();
                if (!m_doc->RecipeToolCommand(raw)) {
                    ADD_FAILURE() << "the document did not take the tool command";
                    delete raw;
                }
            },
            7468, 7472);
        m_editorFrame->Show();
        m_window = m_view->GetForm();
        m_view->SetSize(m_editorFrame->GetClientSize());
        Idle();
    }
    BData& Working() { return Design()->GetWorkingCopy(); }
    // A malt darker than the pale one, so that the colour tool has a range to work in.
    static void AddCrystal(BData& recipe) {
        reportsamples::AddIngredient(recipe, GrainField::TypeId, "Crystal 60",
                                     {{GrainField::Amount, 8}, {GrainField::Colour, 60}, {GrainField::Yield, 74}});
        recipe.GetDouble(R::Recalc);
    }
    BData LibraryGrain(const wxString& name) {
        BData grain(&Db(), Db().NewRecordById(GrainField::TypeId));
        grain.SetName(name);
        grain.SetDouble(GrainField::Colour, 4);
        BData(&Db(), Db().GetTable(GrainField::TypeId)).TableAppend(grain.GetId());
        return grain;
    }
    int RecordCount() {
        int count = 0;
        for (int handle = BPool::kFirstRecordHandle; handle < Db().GetRecordCounter(); ++handle)
            if (Db().Exists(handle)) ++count;
        return count;
    }
    bool CanUndo() { return SPanel::FindControl(Design(), kUndoButton)->IsEnabled(); }

    // Runs the tool (from its range bar on the design page when it has one, else from the
    // frame's menu); the script edits the dialog's pane and answers its button. Pickers the
    // dialog opens pick the row named in m_pick. Answers how often the tool dialog showed.
    using Script = std::function<int(SPanel& pane, BData& copy, wxDialog& dialog)>;
    int Run(int toolId, const Script& script) {
        int shown = 0;
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            if (dialog.GetTitle() == ResourceShortName(kGrainPicker)) return testsupport::PickNamedRow(dialog, m_pick);
            if (dialog.GetTitle() == ResourceShortName(GrainField::TypeId)) return RenameGrain(dialog);
            ++shown;
            EXPECT_EQ(dialog.GetTitle(), ResourceShortName(toolId));
            for (wxWindow* child : dialog.GetChildren())
                if (auto* pane = dynamic_cast<SPanel*>(child)) return script(*pane, pane->GetWorkingCopy(), dialog);
            ADD_FAILURE() << "no pane in the dialog";
            return int{SPanel::kCancelId};
        });
        const int bar = BarOf(toolId);
        if (bar) {
            testsupport::Click(Design(), bar);
        } else {
            wxCommandEvent command(wxEVT_MENU, toolId);
            m_editorFrame->GetEventHandler()->ProcessEvent(command);
        }
        return shown;
    }
    // The grain's own dialog: its name becomes m_rename.
    int RenameGrain(wxDialog& dialog) {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* pane = dynamic_cast<SPanel*>(child)) TypeInto(pane, GrainField::Name, m_rename);
        return int{SPanel::kOkId};
    }
    static int BarOf(int toolId) {
        switch (toolId) {
            case 7468: return 7227;
            case 7469: return 7226;
            case 7472: return 7228;
            default: return 0;
        }
    }
    static SSlider* Bar(SPanel& pane, int id) { return dynamic_cast<SSlider*>(SPanel::FindControl(&pane, id)); }
    static void Picture(wxDialog& dialog, const char* name) {
        dialog.Show();
        const wxString path = wxString::Format("%s/screenshots/recipe_editor/%s.png", wxGetCwd(), name);
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path)) << name;
        dialog.Hide();
    }

    SFrame* m_editorFrame = nullptr;
    SView* m_view = nullptr;
    wxString m_pick;
    wxString m_rename;
};

// Each keystroke into the target moves its range bar (and the colour's swatch) at once; Cancel
// leaves the recipe and the database's records as they were; OK is one undo step of the editor.
TEST_F(ToolDialogs, TheTargetBarsFollowEachKeystrokeAndOkIsOneUndoStep) {
    struct Case {
        int toolId;
        int targetId, targetBar, figureId;
        std::vector<const char*> keystrokes;  // the field's text after each key
        const char* picture;
    };
    const Case cases[] = {
        {7468, R::TargetIbu, 7259, R::Ibu, {"3", "34", "34.5"}, "tool-bitterness"},
        {7469, R::TargetOg, 7263, R::EstOg, {"1", "1.06", "1.061"}, "tool-gravity"},
        {7472, R::TargetColor, 7261, R::EstColor, {"7", "7.5"}, "tool-color"},
    };
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddCrystal(recipe);
    OpenEditor(recipe);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.toolId);
        const double figure = Working().GetDouble(k.figureId);
        const int records = RecordCount();
        double typed = 0;
        for (const int button : {int{SPanel::kCancelId}, int{SPanel::kOkId}}) {
            EXPECT_EQ(Run(k.toolId,
                          [&](SPanel& pane, BData& copy, wxDialog& dialog) {
                              EXPECT_NE(copy.GetId(), Working().GetId()) << "the dialog edits a duplicate";
                              EXPECT_NEAR(copy.GetDouble(k.targetId), figure, 1e-6) << "the target starts at the figure";
                              SSlider* bar = Bar(pane, k.targetBar);
                              EXPECT_NE(bar, nullptr);
                              if (!bar) return int{SPanel::kCancelId};
                              double before = copy.GetDouble(k.targetId);
                              for (const char* text : k.keystrokes) {
                                  TypeInto(&pane, k.targetId, text);
                                  const double now = copy.GetDouble(k.targetId);
                                  EXPECT_NE(now, before) << text;
                                  EXPECT_DOUBLE_EQ(bar->value, now) << text;
                                  before = now;
                              }
                              if (k.toolId == 7472) {
                                  auto* swatch = dynamic_cast<SStaticBitmap*>(SPanel::FindControl(&pane, R::Image));
                                  const wxBitmap* expected = GetSrmBitmap(copy.GetDouble(R::TargetColor));
                                  EXPECT_TRUE(swatch && expected);
                                  if (swatch && expected) {
                                      const wxImage shown = swatch->bitmap.ConvertToImage();
                                      const wxImage wanted = expected->ConvertToImage();
                                      EXPECT_EQ(testsupport::PixelAt(shown, 4, 4), testsupport::PixelAt(wanted, 4, 4));
                                  }
                              }
                              typed = before;
                              if (button == SPanel::kOkId) Picture(dialog, k.picture);
                              return button;
                          }),
                      1);
            if (button == SPanel::kCancelId) {
                EXPECT_NEAR(Working().GetDouble(k.figureId), figure, 1e-9);
                EXPECT_FALSE(CanUndo());
                EXPECT_EQ(RecordCount(), records);
            }
        }
        EXPECT_NEAR(Working().GetDouble(k.figureId), typed, typed * 0.01) << "the tool reached the target";
        ASSERT_TRUE(CanUndo());
        testsupport::Click(Design(), kUndoButton);
        EXPECT_NEAR(Working().GetDouble(k.figureId), figure, 1e-6) << "undo gives the recipe back";
        EXPECT_FALSE(CanUndo());
    }
}

// Without a swatch image for the colour the dialog opens on (here the swatch set did not load),
// the colour dialog shows none.
TEST_F(ToolDialogs, TheColourDialogHasASwatchOnlyWhenThereIsOneForItsColour) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddCrystal(recipe);
    OpenEditor(recipe);
    {
        testsupport::ScratchFolder empty("kwnoswatches");
        wxString resources;
        ASSERT_TRUE(wxGetEnv("KW_RESOURCES_DIR", &resources));
        wxSetEnv("KW_RESOURCES_DIR", empty.Path());
        LoadColorBitmaps();
        wxSetEnv("KW_RESOURCES_DIR", resources);
    }
    ASSERT_EQ(GetSrmBitmap(Working().GetDouble(R::EstColor)), nullptr);
    EXPECT_EQ(Run(7472,
                  [](SPanel& pane, BData&, wxDialog& dialog) {
                      EXPECT_EQ(SPanel::FindControl(&pane, R::Image), nullptr);
                      EXPECT_NE(SPanel::FindControl(&pane, 7261), nullptr);
                      TypeInto(&pane, R::TargetColor, "9");
                      Picture(dialog, "tool-color-no-swatch");
                      return int{SPanel::kCancelId};
                  }),
              1);
    LoadColorBitmaps();
}

// The scale dialog: the second group shows the sizes before, and editing it alone changes
// nothing; the boil fields only with boil ingredients, the boil size typed only while it is
// not computed; no keep-bitterness box for a mead, which scales with it off and remembers that.
TEST_F(ToolDialogs, ScalingWithTheSameEquipmentChangesNothing) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    OpenEditor(recipe);
    const double batch = Working().GetDouble(R::BatchSize);
    const double ibu = Working().GetDouble(R::Ibu);
    EXPECT_EQ(Run(7470,
                  [&](SPanel& pane, BData& copy, wxDialog& dialog) {
                      EXPECT_DOUBLE_EQ(copy.GetDouble(R::ScaleBatchSize), batch);
                      EXPECT_NE(SPanel::FindControl(&pane, R::KeepBitterness), nullptr);
                      // The sizes before are shown, not typed; whatever becomes of them is ignored.
                      EXPECT_EQ(Text(&pane, R::ScaleBatchSize), nullptr);
                      copy.SetDouble(R::ScaleBatchSize, batch * 2);
                      pane.UpdateControls(R::ScaleBatchSize);
                      Picture(dialog, "tool-scale");
                      return int{SPanel::kOkId};
                  }),
              1);
    EXPECT_DOUBLE_EQ(Working().GetDouble(R::BatchSize), batch);
    EXPECT_DOUBLE_EQ(Working().GetDouble(R::Ibu), ibu);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ToolDialogs, TheScaleDialogShowsTheBoilFieldsOnlyForBoilIngredients) {
    struct Case {
        int type;
        bool boils;  // a beer always has boil ingredients; this cider none
        int calcBoil;
    };
    for (const Case& k : {Case{RecipeType::Cider, false, 0}, Case{RecipeType::AllGrain, true, 1},
                          Case{RecipeType::AllGrain, true, 0}}) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.calcBoil);
        BData recipe = NewRecipe(k.type, k.boils);
        recipe.SetInt(R::CalcBoil, k.calcBoil);
        OpenEditor(recipe);
        Run(7470, [&](SPanel& pane, BData& copy, wxDialog&) {
            for (int id : {R::CalcBoil, R::BoilSize, R::ScaleBoilSize})
                EXPECT_EQ(SPanel::FindControl(&pane, id) != nullptr, k.boils) << id;
            if (!k.boils) return int{SPanel::kCancelId};
            wxTextCtrl* boil = Text(&pane, R::BoilSize);
            EXPECT_EQ(boil->IsEnabled(), k.calcBoil == 0);
            if (k.calcBoil) {
                wxString computed;
                copy.ToString(R::BoilSize, computed, 0);
                EXPECT_EQ(boil->GetValue(), computed);
            }
            return int{SPanel::kCancelId};
        });
        m_view->Dispose();
        m_editorFrame->Destroy();
        m_view = nullptr;
        m_editorFrame = nullptr;
        Idle();
    }
}

TEST_F(ToolDialogs, AMeadScalesWithoutKeptBitternessAndRemembersIt) {
    const OptionTextScope keep(8476, "1");
    BData recipe = NewRecipe(RecipeType::Mead);
    OpenEditor(recipe);
    const double batch = Working().GetDouble(R::BatchSize);
    Answers().Press(2);  // only the sizes of the same equipment changed: scale
    EXPECT_EQ(Run(7470,
                  [&](SPanel& pane, BData& copy, wxDialog&) {
                      EXPECT_EQ(SPanel::FindControl(&pane, R::KeepBitterness), nullptr);
                      EXPECT_EQ(copy.GetInt(R::KeepBitterness), 0);
                      wxString doubled;
                      copy.SetDouble(R::BatchSize, batch * 2);
                      copy.ToString(R::BatchSize, doubled, 0);
                      copy.SetDouble(R::BatchSize, batch);
                      TypeInto(&pane, R::BatchSize, doubled);
                      return int{SPanel::kOkId};
                  }),
              1);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(8524));
    EXPECT_NEAR(Working().GetDouble(R::BatchSize), batch * 2, batch * 0.01);
    EXPECT_EQ(Corekit::GetOptions().GetInt(8476), 0);
    EXPECT_TRUE(CanUndo());
}

// Converting proposes the other type and the grain remembered for that direction; the grain
// chosen (and renamed) in the dialog is remembered after OK; the library's grain stays as it was.
TEST_F(ToolDialogs, ConvertingProposesTheRememberedGrainAndRemembersTheChosenOne) {
    LibraryGrain("Vienna");
    const BData munich = LibraryGrain("Munich");
    LibraryGrain("Light Extract");
    const OptionTextScope allGrain(8301, "Vienna");
    const OptionTextScope extract(8300, "Light Extract");
    struct Case {
        int type, proposed;
        const char* grain;
        const char* chosen;  // picked in the dialog, then OK; null: Cancel
        const char* picture;
    };
    const Case cases[] = {
        {RecipeType::AllGrain, RecipeType::Extract, "Light Extract", nullptr, nullptr},
        {RecipeType::PartialMash, RecipeType::AllGrain, "Vienna", "Munich", "tool-convert"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        BData recipe = NewRecipe(k.type);
        OpenEditor(recipe);
        m_pick = k.chosen ? k.chosen : "";
        m_rename = k.chosen ? wxString(k.chosen) + " II" : wxString();
        EXPECT_EQ(Run(7471,
                      [&](SPanel& pane, BData& copy, wxDialog& dialog) {
                          EXPECT_EQ(copy.GetInt(R::Type), k.proposed);
                          EXPECT_EQ(copy.GetInt(R::ConvertType), k.type) << "the second group: the type before";
                          wxWindow* grain = SPanel::FindControl(&pane, R::ConvertGrainName);
                          EXPECT_TRUE(grain && grain->GetLabel().Contains(k.grain));
                          if (!k.chosen) return int{SPanel::kCancelId};
                          testsupport::Click(&pane, R::ConvertGrainName);
                          EXPECT_EQ(BData(copy.GetDb(), copy.GetLink(R::ConvertGrain)).GetName(), k.chosen);
                          EXPECT_TRUE(grain && grain->GetLabel().Contains(k.chosen));
                          // Its edit button edits the recipe's own grain.
                          testsupport::Click(&pane, 7473);
                          EXPECT_EQ(BData(copy.GetDb(), copy.GetLink(R::ConvertGrain)).GetName(), m_rename);
                          EXPECT_TRUE(grain && grain->GetLabel().Contains(m_rename));
                          if (k.picture) Picture(dialog, k.picture);
                          return int{SPanel::kOkId};
                      }),
                  1);
        EXPECT_EQ(Working().GetInt(R::Type), k.chosen ? k.proposed : k.type);
        EXPECT_EQ(CanUndo(), k.chosen != nullptr);
        m_view->Dispose();
        m_editorFrame->Destroy();
        m_view = nullptr;
        m_editorFrame = nullptr;
        Idle();
    }
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(8301), "Munich II");
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(8300), "Light Extract");
    EXPECT_EQ(munich.GetName(), "Munich");
}
}  // namespace
