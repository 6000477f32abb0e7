#pragma once
#include <optional>

#include "corekit/data/BFilter.h"

class BData;
class SPanel;
class wxWindow;

// The recipe's five profiles (style, equipment, mash, carbonation, ageing): each name button picks
// a library profile into the recipe's own record of that kind, the edit buttons edit that record,
// and the save buttons store a copy of it in the library. None of them records an undo step.
namespace profile_choosers {

bool OnChooseStyle(int controlId, SPanel* pane, BData* recipe);
bool OnChooseEquipment(int controlId, SPanel* pane, BData* recipe);
bool OnChooseMash(int controlId, SPanel* pane, BData* recipe);
bool OnChooseCarbonation(int controlId, SPanel* pane, BData* recipe);
bool OnChooseAge(int controlId, SPanel* pane, BData* recipe);

// False only when the recipe has no record of that kind.
bool OnEditStyle(int controlId, SPanel* pane, BData* recipe);
bool OnEditEquipment(int controlId, SPanel* pane, BData* recipe);
bool OnEditMash(int controlId, SPanel* pane, BData* recipe);
bool OnEditCarbonation(int controlId, SPanel* pane, BData* recipe);
bool OnEditAge(int controlId, SPanel* pane, BData* recipe);

// A library profile is added at once and stays even when the recipe edit is cancelled; saving
// twice stores two profiles.
bool OnSaveEquipmentToLibrary(int controlId, SPanel* pane, BData* recipe);
bool OnSaveMashToLibrary(int controlId, SPanel* pane, BData* recipe);
bool OnSaveCarbonationToLibrary(int controlId, SPanel* pane, BData* recipe);
bool OnSaveAgeToLibrary(int controlId, SPanel* pane, BData* recipe);

// A record the recipe owns, linked from linkId, filled from a library profile of typeId in the
// picker of pickerId (titled with its Short Name). The recipe keeps a copy of its own, never a
// link to the library's record; the picked record is freed. False after Cancel or without a
// library or own record.
struct LibraryPick {
    int linkId;
    int typeId;
    int pickerId;
    BFilterFunc filter = nullptr;
    bool showInventoryFilter = false;
};
bool PickIntoRecipe(SPanel* pane, BData& recipe, const LibraryPick& pick);
// The recipe's own record linked from linkId, edited in its type's own template titled with the
// type's Short Name: whether it ended with OK; nothing when the recipe has no such record.
std::optional<bool> EditOwnRecord(SPanel* pane, BData& recipe, int linkId);

// Transfers the recipe window's current page (a page's book stands in for the page); a pane
// outside a book transfers itself; a window that is not a pane is left alone.
void RefreshRecipeView(wxWindow* window, bool fromWindow);

// The handlers on the design, mash and brew-day pages and the scale and convert dialogs.
void AttachProfileChoosers();

}  // namespace profile_choosers
