/*
 * Lets the user edit a colour index by storing it in a temporary record, running a dialog on that
 * record and reading the field back.
 */
#include "brewing_ui/ColorIndexChooser.h"

#include <algorithm>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SPanel.h"

namespace {
constexpr int kReadingType = 9361, kReadingColor = 9467, kColorChooser = 9748;
}  // namespace

bool ChooseColorIndex(SPanel* parent, BDb* db, int& colorIndex) {
    if (!db->FindSchema(kReadingType)) return false;
    BData reading(db, db->NewRecordById(kReadingType));
    reading.SetInt(kReadingColor, std::max(0, colorIndex));
    const bool chosen = reading.EditInDialog(parent, kColorChooser, "Choose Color", false);
    if (chosen) colorIndex = reading.GetInt(kReadingColor);
    // Runs on both outcomes, and only after the index is read.
    reading.Delete();
    return chosen;
}
