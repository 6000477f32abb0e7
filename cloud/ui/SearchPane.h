#pragma once
class BData;
class SPanel;
class wxSizer;

// The search pane above the cloud search's results (template 8904): the term, the kinds of
// recipe and the sort order, the status of the search with its busy animation, and the new
// search and next page buttons.
void AttachSearchPane();

wxSizer* SearchPaneLayout(SPanel* pane, BData* record, int flags);
// Any change of a criterion: the next page waits for the next reply.
void SearchPaneChanged(SPanel* pane, BData* record, int fieldId);
// The button and the Enter key in the term: page 0 of a new search; the results shown go.
bool NewCloudSearch(int controlId, SPanel* pane, BData* record);
bool NextCloudSearchPage(int controlId, SPanel* pane, BData* record);
