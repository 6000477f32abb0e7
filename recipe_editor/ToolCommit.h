#pragma once
class BCommand;
class BData;
class SPanel;

// A recipe tool's result comes back into an open recipe window: the window's working copy takes
// it, and the design page gets one undo step holding the recipe as it was. adjusted is the
// tool's duplicate, which the document deletes afterwards.
void CommitToolResult(SPanel* form, BData& adjusted, BCommand& command);

// A measured figure back to its estimate: its override cleared, then the estimate's current
// value (estimateId 0: value as given). With equal ids the field is reset first, so that it
// takes the computed value.
void CopyEstimateToMeasured(BData& recipe, int measuredId, int estimateId, double value);
