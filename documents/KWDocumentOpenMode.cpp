// Where a new view goes: the same tab, a new tab or a frame of its own, chosen by the user's
// option for that kind of view and turned by the modifier keys; and the keys of list views.
#include <wx/accel.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"
#include "documents/OpenViewIds.h"

namespace {
// Chooses where a view that has been built but not yet shown will go. PlaceView asks GetOpenMode
// for a mode, lets AdjustFolderOpenMode correct it for folders bound for the same tab, then gives
// the view to the document frame as a page, a new frame or a view to show in place. PlaceView
// reads the view's groupId and may change it, so callers set the group first. SetListAccelerators
// stands apart and binds keys to command numbers.
constexpr int kSameTab = 0;
constexpr int kNewTab = 1;
// OpenRecord and OpenRecordEditor compare the result of GetOpenMode with SView::kOwnFrame, so the
// two values must stay equal.
constexpr int kOwnWindow = 2;
constexpr int kRecipeType = 7372;

// A list of the recipe library (not of an opened file).
bool IsRecipeList(const SView* view) {
    return view && view->GetListPane() && view->filePath.empty() && view->GetViewType() == kRecipeType;
}
}  // namespace

// A modifier toggles against the stored option: with option 2, Shift gives 0; with option 0 or 1,
// Shift gives 2. The two explicit commands are tested last, so they win over both option and
// modifier.
int KWDocument::GetOpenMode(const BCommand& cmd, int optionId) const {
    int mode = Corekit::GetOptions().GetInt(optionId);
    if (cmd.modifier == ModifierShift)
        mode = mode == kOwnWindow ? kSameTab : kOwnWindow;
    else if (cmd.modifier == ModifierCommand)
        mode = mode == kNewTab ? kSameTab : kNewTab;
    if (cmd.commandId == OpenViewId::OpenInNewTab) mode = kNewTab;
    if (cmd.commandId == OpenViewId::OpenInOwnWindow) mode = kOwnWindow;
    return mode;
}

// PlaceView calls this only with mode kSameTab, which stands unless it is changed to kNewTab here.
// The aim is that a folder opens where a recipe list is, not over an unrelated view.
void KWDocument::AdjustFolderOpenMode(BCommand& cmd, int& mode) {
    DocumentFrame* documentFrame = cmd.frame ? dynamic_cast<DocumentFrame*>(cmd.frame) : nullptr;
    if (!documentFrame) {
        mode = kNewTab;
        return;
    }
    SView* active = documentFrame->GetActiveView();
    // A folder picked inside a recipe list opens where that list is.
    if (IsRecipeList(active) && cmd.rootTable != cmd.itemTable) return;
    SNotebook* notebook = documentFrame->GetNotebook();
    if (!notebook || !notebook->GetKit()) {
        mode = kNewTab;
        return;
    }
    NotebookKit* kit = notebook->GetKit();
    for (size_t i = 0; i < kit->GetPageCount(); ++i) {
        auto* stack = dynamic_cast<SViewList*>(kit->GetPage(i));
        if (stack && IsRecipeList(dynamic_cast<SView*>(stack->TopPage()))) {
            // The stack is selected before PlaceView goes on to ShowView, with the mode still
            // kSameTab.
            notebook->SelectPage(stack);
            return;
        }
    }
    mode = kNewTab;
}

void KWDocument::PlaceView(SView* view, BCommand& cmd, int optionId) {
    int mode = GetOpenMode(cmd, optionId);
    cmd.focusId = 0;
    if (optionId == OpenViewId::FolderOption && mode == kSameTab) AdjustFolderOpenMode(cmd, mode);
    DocumentFrame* documentFrame = GetFrameOf(cmd);
    if (mode == kNewTab) {
        if (view->GetForm() && (cmd.opKind == SView::kNewRecord || cmd.opKind == SView::kEditStored))
            view->openAfterCurrent = true;
        // PlaceView leaves no tabbed view in EditorGroup and no view with its own frame in
        // ToolGroup; other groups pass unchanged.
        if (view->groupId == OpenViewId::EditorGroup) view->groupId = OpenViewId::ToolGroup;
        view->openMode = SView::kInMainNotebook;
        if (documentFrame) documentFrame->AddViewPage(view);
    } else if (mode == kOwnWindow) {
        if (view->groupId == OpenViewId::ToolGroup) view->groupId = OpenViewId::EditorGroup;
        view->RebuildIfNeeded();
        view->openMode = SView::kOwnFrame;
        if (documentFrame) documentFrame->OpenViewInNewFrame(view);
    } else {
        if (view->groupId == OpenViewId::EditorGroup) view->groupId = OpenViewId::ToolGroup;
        if (documentFrame) documentFrame->ShowView(view);
    }
}

void KWDocument::SetListAccelerators(SView* view) {
    if (!view) return;
    // Shift+Insert and Ctrl+V both send 7368. wxWidgets takes wxACCEL_CTRL as the Command key on
    // macOS.
    const struct {
        int flags;
        int key;
        int command;
    } keys[] = {
        {wxACCEL_NORMAL, WXK_DELETE, 7370}, {wxACCEL_CTRL, 'C', 7367}, {wxACCEL_CTRL, 'X', 7366},
        {wxACCEL_SHIFT, WXK_INSERT, 7368},  {wxACCEL_CTRL, 'V', 7368}, {wxACCEL_CTRL, 'A', 7476},
        {wxACCEL_CTRL, 'P', 7365},          {wxACCEL_CTRL, 'Z', 7386}, {wxACCEL_CTRL, 'W', 7388},
        {wxACCEL_CTRL, 'O', 7362},          {wxACCEL_CTRL, 'S', 7364},
    };
    std::vector<wxAcceleratorEntry> entries;
    for (const auto& key : keys) entries.emplace_back(key.flags, key.key, key.command);
    const wxAcceleratorTable table(static_cast<int>(entries.size()), entries.data());
    view->SetAcceleratorTable(table);
    if (SPanelDb* pane = view->GetListPane()) pane->SetAcceleratorTable(table);
}
