#pragma once
#include <memory>
#include <wx/string.h>

class wxBitmap;

// The colour swatches that recipe and style lists, the recipe editor and the style page show:
// process-wide tables of 37 SRM swatches and 33 colour-choice swatches, filled at start and
// again when the options change; each picture is decoded the first time it is asked for. Which
// entry a colour shows follows brewing/SwatchIndex.h.

// The image of path at a third of its size, 32 bits deep; null when it does not load. The
// toolkit's log stays quiet meanwhile (a missing swatch is no error for the user).
std::unique_ptr<wxBitmap> LoadSwatchBitmap(const wxString& path);
// Both tables from the icons folder: the SRM set named "SRM", or "NSRM" while option 9829 is
// on. An image that fails leaves a null entry.
void LoadColorBitmaps();
// Null while no bitmaps are loaded or when that entry failed to load.
const wxBitmap* GetSrmBitmap(double srm);
const wxBitmap* GetColorChoiceBitmap(int code);
