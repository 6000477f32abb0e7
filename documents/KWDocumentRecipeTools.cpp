// The recipe tools: each works on a duplicate of the recipe through its dialog and hands the
// result back to the open editor, or, from a list, submits it as one undoable edit commit.
#include <cmath>
#include <memory>

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "documents/CommandForms.h"
#include "documents/CommitToolResult.h"
#include "documents/InventoryMatching.h"
#include "documents/KWDocument.h"
#include "recipe/AdjustBitterness.h"
#include "recipe/AdjustGravity.h"
#include "recipe/ColorFigures.h"
#include "recipe/ConvertRecipeType.h"
#include "recipe/RecipeSchema.h"
#include "recipe/ScaleRecipe.h"
#include "recipe/StepColor.h"

namespace {
constexpr int kShowReport = 8217;
constexpr int kSubtractFromInventory = 7498;
constexpr int kAddToShoppingList = 7499;
// The ids must stay consecutive, because IsRecipeTool tests them as one range. Each number serves
// as the command, the id of the dialog template and the resource the title is read from.
constexpr int kBitterness = 7468, kGravity = 7469, kScale = 7470, kConvert = 7471, kColor = 7472;
constexpr int kKeepBitternessOption = 8476;
constexpr int kExtractGrainOption = 8300;
constexpr int kAllGrainGrainOption = 8301;
constexpr int kOnlySizeChangedQuestion = 8524;
constexpr int kColorOutOfReachText = 8533;
constexpr int kExtractBaseNeededText = 10985;
constexpr int kGravityOutOfReachText = 10986;
constexpr int kAllGrain = 2, kExtract = 0;

// The hook is a static inside the function, so it is constructed on the first call, even if that
// comes during the start-up of another source file.
CommitToolResultHook& ToolResultHook() {
    static CommitToolResultHook hook;
    return hook;
}

// Set while the report view of a recipe is being opened: that command does not run again inside.
bool g_showingReport = false;

// Each tool on the working duplicate: true hands the duplicate back.
struct ToolDialog {
    // Held by reference: the tools write straight into the record that RecipeToolCommand owns, so
    // that record must outlive this struct.
    BData& duplicate;
    wxWindow* parent;
    wxString title;
    bool Show(BData& record, int templateId) const { return record.EditInDialog(parent, templateId, title, false); }
};

// The target starts at the present bitterness, so the dialog opens on the recipe's own figure.
// What the user typed is read back from the same field once the dialog is accepted. A recipe that
// cannot be adjusted ends in a message and false, and the caller then drops the duplicate.
bool AdjustBitternessTool(const ToolDialog& dialog) {
    BData& recipe = dialog.duplicate;
    recipe.SetDouble(RecipeField::TargetIbu, recipe.GetDouble(RecipeField::Ibu));
    if (!dialog.Show(recipe, kBitterness)) return false;
    if (AdjustRecipeBitterness(recipe, recipe.GetDouble(RecipeField::TargetIbu))) return true;
    MessageBox("Recipe must have some hops in it to be scaled!", "Message", MessageBoxStyle::Ok, dialog.parent);
    return false;
}

bool AdjustGravityTool(const ToolDialog& dialog) {
    BData& recipe = dialog.duplicate;
    recipe.SetDouble(RecipeField::TargetOg, recipe.GetDouble(RecipeField::EstOg));
    if (!dialog.Show(recipe, kGravity)) return false;
    const double target = recipe.GetDouble(RecipeField::TargetOg);
    // Tested before AdjustRecipeGravity touches the ingredients, so a target out of reach changes
    // nothing but the target field of a duplicate that is then thrown away.
    if (!GravityTargetFitsBatch(recipe, target)) {
        MessageBox(ResourceText(kGravityOutOfReachText), "Message", MessageBoxStyle::Ok, dialog.parent);
        return false;
    }
    AdjustRecipeGravity(recipe, target);
    return true;
}

bool ScaleTool(const ToolDialog& dialog) {
    BData& recipe = dialog.duplicate;
    BDb* db = recipe.GetDb();
    recipe.SetDouble(RecipeField::ScaleBatchSize, recipe.GetDouble(RecipeField::BatchSize));
    recipe.SetDouble(RecipeField::ScaleEfficiency, recipe.GetDouble(RecipeField::Efficiency));
    recipe.SetDouble(RecipeField::ScaleBoilSize, recipe.GetDouble(RecipeField::BoilSize));
    // Taken before the dialog opens, because the dialog edits the recipe's linked equipment in
    // place. The snapshot is the only record of the old setup, and each way out of this method has
    // to delete it.
    BData snapshot(db, BData(db, recipe.GetLink(RecipeField::Equipment)).Duplicate());
    const bool meadOrWine = recipe.GetInt(RecipeField::Type) > kAllGrain;
    // Types above 2 start with the option off; types 0 to 2 start with the choice kept in the
    // options.
    recipe.SetInt(RecipeField::KeepBitterness, meadOrWine ? 0 : Corekit::GetOptions().GetInt(kKeepBitternessOption));
    const bool ok = dialog.Show(recipe, kScale);
    BData equipment(db, recipe.GetLink(RecipeField::Equipment));
    // An equipment equal to the snapshot means there is nothing to scale to, so an accepted dialog
    // without a change counts as a cancelled one.
    if (!ok || !equipment.IsValid() || equipment.IsEqual(snapshot)) {
        snapshot.Delete();
        return false;
    }
    // The question comes only when the name is unchanged, which suggests the same setup was edited
    // rather than another one picked.
    if (equipment.GetStringValue(EquipmentField::Name) == snapshot.GetStringValue(EquipmentField::Name)) {
        // Only the batch and boil sizes changed when the old setup with the new sizes is the new one.
        BData resized(db, snapshot.Duplicate());
        resized.SetDouble(EquipmentField::BatchSize, equipment.GetDouble(EquipmentField::BatchSize));
        resized.SetDouble(EquipmentField::BoilSize, equipment.GetDouble(EquipmentField::BoilSize));
        // Read for its effect, not its value: the figures that depend on the two sizes are worked
        // out again. Without it they would still belong to the old sizes, and IsEqual would report
        // a difference the user did not make.
        resized.GetDouble(EquipmentField::Recalc);
        const bool onlySizes = resized.IsEqual(equipment);
        resized.Delete();
        if (onlySizes && MessageBox(ResourceText(kOnlySizeChangedQuestion), "Kettlewise",
                                    MessageBoxStyle::Yes | MessageBoxStyle::No, dialog.parent) != MessageBoxStyle::Yes) {
            snapshot.Delete();
            return false;
        }
    }
    // The recipe scales from its old setup to the new one.
    BData newEquipment(db, equipment.Duplicate());
    // The dialog left the new setup in the recipe, so the old one is put back first and the new
    // one is passed separately. Otherwise ScaleRecipe would compare the new setup with itself and
    // find nothing to scale.
    equipment.CopyFrom(snapshot.GetId());
    const int keep = recipe.GetInt(RecipeField::KeepBitterness);
    Corekit::GetOptions().SetInt(kKeepBitternessOption, keep);
    ScaleRecipe(recipe, newEquipment, keep != 0);
    newEquipment.Delete();
    snapshot.Delete();
    return true;
}

bool ConvertTool(const ToolDialog& dialog) {
    BData& recipe = dialog.duplicate;
    BDb* db = recipe.GetDb();
    // A second duplicate, on which the dialog works. The recipe still has its original type and
    // ingredients when ConversionNeedsExtractBase and ConvertRecipeType read it, and a cancelled
    // dialog only costs the proposal.
    BData proposal(db, recipe.Duplicate());
    proposal.SetDouble(RecipeField::ScaleEfficiency, proposal.GetDouble(RecipeField::Efficiency));
    const int type = proposal.GetInt(RecipeField::Type);
    proposal.SetInt(RecipeField::ConvertType, type);
    // Extract and partial mash are proposed as all grain, all grain as extract, each with the
    // grain the brewer used the last time.
    int grainOption = 0;
    if (type == 0 || type == 1) {
        proposal.SetInt(RecipeField::Type, kAllGrain);
        grainOption = kAllGrainGrainOption;
    } else if (type == kAllGrain) {
        proposal.SetInt(RecipeField::Type, kExtract);
        grainOption = kExtractGrainOption;
    }
    if (grainOption) {
        const BData grains = RootTableOf(db, GrainField::TypeId);
        // Zero when no grain has the remembered name, for instance after it was renamed; the
        // proposal then keeps the grain it came with.
        const int named = grains.FindItemByName(Corekit::GetOptions().GetStringValue(grainOption));
        BData convertGrain(db, proposal.GetLink(RecipeField::ConvertGrain));
        if (named && convertGrain.IsValid()) convertGrain.CopyFrom(named);
    }
    if (!dialog.Show(proposal, kConvert)) {
        proposal.Delete();
        return false;
    }
    const int newType = proposal.GetInt(RecipeField::Type);
    BData equipment(db, proposal.GetLink(RecipeField::Equipment));
    const BData grain(db, proposal.GetLink(RecipeField::ConvertGrain));
    if (ConversionNeedsExtractBase(recipe, newType, grain)) {
        MessageBox(ResourceText(kExtractBaseNeededText), "Message", MessageBoxStyle::Ok, dialog.parent);
        proposal.Delete();
        return false;
    }
    ConvertRecipeType(recipe, newType, equipment, grain, proposal.GetDouble(RecipeField::ScaleEfficiency));
    // Stored under the type converted to, which is where the next proposal looks. Converting to
    // type 2 stores the name under 8301, and the next extract recipe proposed as all grain reads
    // 8301 again.
    Corekit::GetOptions().SetString(newType == kAllGrain ? kAllGrainGrainOption : kExtractGrainOption, grain.GetName());
    // Comes last because the equipment and grain used above are records linked from the proposal.
    proposal.Delete();
    return true;
}

bool AdjustColorTool(const ToolDialog& dialog) {
    BData& recipe = dialog.duplicate;
    recipe.SetDouble(RecipeField::TargetColor, recipe.GetDouble(RecipeField::EstColor));
    recipe.SetString(RecipeField::ColorAdjustText, wxString());
    if (!dialog.Show(recipe, kColor)) return false;
    const double target = recipe.GetDouble(RecipeField::TargetColor);
    const double current = recipe.GetDouble(RecipeField::EstColor);
    // A target within 0.0001 of the present colour counts as unchanged. Returning false keeps an
    // edit without effect out of the undo list.
    if (std::fabs(target - current) < 1e-4) return false;
    double low = current, high = current;
    GetColorAdjustRange(recipe, low, high);
    if (target < low || target > high) {
        MessageBox(ResourceText(kColorOutOfReachText), "Kettlewise", MessageBoxStyle::Ok, dialog.parent);
        return false;
    }
    AdjustRecipeColor(recipe, target);
    return true;
}

bool RunTool(int commandId, const ToolDialog& dialog) {
    switch (commandId) {
    case kBitterness:
        return AdjustBitternessTool(dialog);
    case kGravity:
        return AdjustGravityTool(dialog);
    case kScale:
        return ScaleTool(dialog);
    case kConvert:
        return ConvertTool(dialog);
    // Only 7472 gets here: IsRecipeTool has turned away foreign commands, and the inventory and
    // shopping commands are submitted before RunTool is called.
    default:
        return AdjustColorTool(dialog);
    }
}

bool IsRecipeTool(int commandId) {
    return (commandId >= kBitterness && commandId <= kColor) || commandId == kSubtractFromInventory ||
           commandId == kAddToShoppingList;
}

// The editor form whose working copy the tool works on; null when the command came from a list.
SPanel* EditorFormOf(KWDocument& doc, const BCommand& cmd, const BData& recipe) {
    // The tool's dialog has run since the command was made, so the view is looked up among the
    // open windows before its pointer is used.
    if (!cmd.view || !doc.IsWindowOpen(cmd.view)) return nullptr;
    SPanel* form = cmd.view->GetForm();
    if (!form) return nullptr;
    const BData& working = form->GetWorkingCopy();
    return working.GetDb() == recipe.GetDb() && working.GetId() == recipe.GetId() ? form : nullptr;
}
}  // namespace

// Returns the hook that was set before, so a caller can put it back when done.
CommitToolResultHook SetCommitToolResultHook(CommitToolResultHook hook) {
    CommitToolResultHook previous = std::move(ToolResultHook());
    ToolResultHook() = std::move(hook);
    return previous;
}

// A hook replaces the default step entirely. By default the result goes into the form's working
// copy and from there to the controls; no commit is submitted here, so the change remains part of
// the open edit.
void KWDocument::CommitToolResult(SPanel* form, BData& adjusted, BCommand& cmd) {
    if (ToolResultHook()) {
        ToolResultHook()(form, adjusted, cmd);
        return;
    }
    form->GetWorkingCopy().CopyFrom(adjusted.GetId());
    form->TransferData(false);
}

// True means the command was dealt with and the caller must not touch it again; false leaves it
// with the caller. In between the unique_ptr owns it, and it is released only when Submit accepts
// it or when it is handed back.
bool KWDocument::RecipeToolCommand(BCommand* command) {
    std::unique_ptr<BCommand> cmd(command);
    if (!cmd) return false;
    BData recipe(cmd->db, cmd->currentItem);
    if (cmd->commandId == kShowReport) {
        if (!g_showingReport) {
            g_showingReport = true;
            ShowRecordView(recipe, 1);
            g_showingReport = false;
        }
        return true;
    }
    if (!IsRecipeTool(cmd->commandId) || recipe.GetSchemaId() != RecipeField::TypeId) {
        cmd.release();  // not ours: the caller keeps it
        return false;
    }
    cmd->currentItem = recipe.GetId();
    cmd->selectionCount = 1;
    cmd->opKind = OpKind::Edit;
    if (cmd->commandId == kSubtractFromInventory || cmd->commandId == kAddToShoppingList) {
        if (Submit(cmd.get())) cmd.release();
        return true;
    }
    BData duplicate(cmd->db, recipe.Duplicate());
    // The commit carries the duplicate's id as its new value. Once Submit succeeds the duplicate
    // belongs to that commit, which is why that path returns before the Delete at the end.
    cmd->value = duplicate.GetId();
    wxWindow* parent = cmd->frame ? cmd->frame : (frame ? frame : SFrame::GetMainFrame());
    wxString title;
    GetResourceText(cmd->commandId, Fid::ResShortName, title);
    if (RunTool(cmd->commandId, ToolDialog{duplicate, parent, title})) {
        // Recalculated before it goes anywhere, so what is stored and logged is what is shown.
        duplicate.GetDouble(RecipeField::Recalc);
        if (SPanel* form = EditorFormOf(*this, *cmd, recipe)) {
            CommitToolResult(form, duplicate, *cmd);
        } else if (Submit(cmd.get())) {
            cmd.release();
            return true;
        }
    }
    // Reached when the tool was cancelled, when the editor has already copied the result, or when
    // Submit refused. In each case nothing else needs the duplicate.
    duplicate.Delete();
    return true;
}
