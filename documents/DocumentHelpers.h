#pragma once

class BData;
class wxProgressDialog;

// True only for a table (record type 3530) whose Dirty field is set.
bool IsTableDirty(const BData& record);
// Brings the dialog to its end value with an empty message and destroys it; null does nothing.
void CloseProgressDialog(wxProgressDialog* dialog);
