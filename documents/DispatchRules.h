#pragma once
// The command dispatcher's parts: what a handler makes of the command it was given, the view
// the command came from, and the handlers of the commands that ask or complete before they
// submit.
#include <functional>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BCommand.h"

class KWDocument;
class SBook;
class SPanel;
class SView;

namespace dispatch {
// NotMine: the document does not take the command (the caller keeps it). Kept: a view or the
// undo list holds it now, or an opener took it. Done: handled; the dispatcher frees it.
enum class Outcome { NotMine, Kept, Done };

struct Call {
    KWDocument& doc;
    BCommand& cmd;

    // The issuing view, when it is registered and not being deleted.
    SView* OpenView() const;
    bool IsListView() const;
    // The form of a view whose editor holds a recipe; null otherwise.
    SPanel* RecipeEditorForm() const;
    // The recipe notebook of a recipe editor.
    SBook* RecipeNotebook() const;
    // Where a recipe editor holds what was typed: its notebook, else (the default layout) its
    // form; null outside a recipe editor.
    SPanel* RecipeEditorPane() const;
    // Builds the selection table unless the command brings one.
    void BuildSelection();
    // Submits: the undo list keeps the command, or the dispatcher frees it.
    Outcome Submit();
};

Outcome Delete(Call& call);
Outcome Print(Call& call);
Outcome CutOrCopy(Call& call);
Outcome Paste(Call& call);
Outcome Rename(Call& call);
Outcome Help(Call& call);
Outcome PageSetup(Call& call);
Outcome ChooseColumns(Call& call);
Outcome MakeDefaultRecipe(Call& call);
Outcome SetPrice(Call& call);
Outcome CopyToChosenFolder(Call& call);
Outcome MoveToChosenFolder(Call& call);
Outcome CopyToOptionFolder(Call& call);
// The cloud list's commands (KWDocumentDispatchCloud.cpp).
Outcome ShareCloudRecipes(Call& call);
Outcome ConnectCloud(Call& call);
Outcome UploadToCloud(Call& call);
Outcome RateCloudRecipe(Call& call);
// The selection of the cloud list turned into local copies: a folder a recipe folder, an entry
// its recipe.
void ReplaceWithLocalCopies(Call& call);
bool IsSingleRecordView(const SView* view);

// Shows a pop-up menu of the items (0 a separator) titled with the text; tests replace it, as
// the toolkit's menu holds the event loop until the user picks.
using PopupShower = std::function<void(BCommand& cmd, const std::vector<int>& items, const wxString& title)>;
PopupShower SetPopupShower(PopupShower shower);
}  // namespace dispatch
