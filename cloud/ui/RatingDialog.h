#pragma once
class BData;
class SPanel;
class wxSizer;

// The rating dialog (template 9574): the title, the stars and the comment of a rating.
void AttachRatingDialog();
wxSizer* RatingDialogLayout(SPanel* pane, BData* record, int flags);
