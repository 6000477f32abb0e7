#pragma once
class BData;
class SPanel;
class wxSizer;

// The notes page: the brewer's names, the tasting rating, the batch age and the two note texts.
namespace notes_page {

constexpr int kPage = 8222;

wxSizer* NotesPaneLayout(SPanel* pane, BData* recipe, int flags);
// The edit lock alone: every control but the ingredient list and the lock box follows it.
void NotesPaneUpdate(SPanel* pane, BData* recipe, int fieldId);

}  // namespace notes_page
