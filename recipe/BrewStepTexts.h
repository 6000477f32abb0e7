#pragma once
#include <wx/string.h>

class BData;

// The brew-day step lists beside the mash and boil stopwatches of the brew-steps pane: HTML
// fragments rebuilt every second from the recipe and the stopwatch seconds in 8806 (mash) and
// 8815 (boil). Building them writes the second of the next event into 8855 (mash or steeping)
// and 8856 (boil), which the stopwatches count down to, and sounds the alarm when a stopwatch
// stands on a step's second. Names and descriptions of records are escaped for HTML.

// 8818: the mash steps (Partial Mash, All Grain), the steeping (Extract), nothing otherwise.
void GetMashStepsHtml(BData& recipe, wxString& out);
// The steeping of an Extract recipe's specialty grains.
void GetSteepStepsHtml(BData& recipe, wxString& out);
// 8827: first-wort hops, the boil additions by minute, the end of the boil, the hot stand.
void GetBoilStepsHtml(BData& recipe, wxString& out);

// "59 min", "1:00 hour", "1:05 hours".
wxString FormatStepTime(int minutes);
// Appends the line in the colour of where the stopwatch (seconds) stands against the line's
// minute: dropped more than 300 s past, grey 181-300 s past, bold blue from its second until
// 180 s after it, blue when it comes within 180 s, black otherwise. Sounds the alarm at the
// line's second (not at 0).
void AppendTimedLine(wxString& out, const wxString& line, int minutes, int stopwatchSeconds);
// Appends "<li>amount - long name - [type]</li>" for an ingredient.
void AppendIngredientLine(const BData& ingredient, wxString& out);
