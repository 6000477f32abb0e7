#pragma once
// Process-wide settings of the field controls that BData::CreateFieldControl builds.
#include <wx/colour.h>

class BData;

// Tool-tip switches, one per kind of control, all on at start. The application sets four of
// them from its options (ApplyTipOptions); dates keep their tips.
struct FieldTips {
    bool onChecks = true;   // TipsOnChecks: check boxes
    bool onChoices = true;  // TipsOnChoices
    bool onDates = true;    // TipsOnDates: date and time pickers
    bool onTexts = true;    // TipsOnTexts: text entries, stopwatches, HTML windows, search controls
    bool onLists = true;    // TipsOnLists: rows of table lists
};
FieldTips& FieldTipSwitches();

// Options that hold the switches: check boxes, choices, text-like controls, list rows.
constexpr int kOptionTipsOnChecks = 8563;
constexpr int kOptionTipsOnChoices = 8574;
constexpr int kOptionTipsOnTexts = 8566;
constexpr int kOptionTipsOnLists = 8564;
// Copies the four options into the switches; a non-zero option is on.
void ApplyTipOptions(const BData& options);

// Height in pixels of a one-line text entry, fixed by the first value text or text entry built
// (0 until then); value texts and spin buttons take it so that rows line up.
int& FieldTextHeight();

// Background of a text entry whose field has an override companion: white once the user typed
// over the estimate, the estimate yellow before (greys in dark mode).
wxColour OverrideBackground(bool overridden, bool dark);
// Background of entries, choices, pickers and spin buttons in dark mode.
wxColour DarkControlBackground();

// True while values are being shown in controls: handlers of change events that a control
// sends anyway ignore them then.
bool IsTransferringToWindow();
