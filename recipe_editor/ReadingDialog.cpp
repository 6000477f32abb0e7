#include "recipe_editor/ReadingDialog.h"

#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe/Refractometer.h"

namespace reading_dialog {
namespace {
namespace A = AgeDataField;
namespace R = RecipeField;
constexpr int kTemperatureOnly = 1, kGravityOnly = 2;

// The original gravity of the one reading dialog open, set by whoever opened it from the
// reading's own recipe; never left over for a dialog of another recipe.
double g_openDialogGravity = 0;

class OpenDialogGravity {
public:
    explicit OpenDialogGravity(double gravity) : m_saved(g_openDialogGravity) { g_openDialogGravity = gravity; }
    ~OpenDialogGravity() { g_openDialogGravity = m_saved; }
    OpenDialogGravity(const OpenDialogGravity&) = delete;
    OpenDialogGravity& operator=(const OpenDialogGravity&) = delete;

private:
    double m_saved;
};

void ValueOrDash(BData& reading, int fieldId, int kindWithout, wxString& out) {
    out.clear();
    if (reading.GetInt(A::Kind) == kindWithout)
        out = "-";
    else
        reading.ToString(fieldId, out, TextWithUnits);
}
}  // namespace

double OriginalGravityFor(const BData& recipe, int readingsBefore) {
    return readingsBefore == 0 ? 0 : recipe.GetDouble(R::Og);
}

bool EditReading(wxWindow* parent, BData& reading, double originalGravity) {
    const OpenDialogGravity gravity(originalGravity);
    return reading.EditInDialog(parent, kTemplate, ResourceShortName(kTemplate), false);
}

wxSizer* ReadingDialogLayout(SPanel* pane, BData* reading, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto fields = pages::Grid(0);
    pages::AddFields(*fields, {A::Date, A::Temperature, A::Gravity, A::Kind});
    pages::Place(box, *fields, pane, reading);
    return box;
}

void ReadingDialogUpdate(SPanel* pane, BData* reading, int) {
    const int kind = reading->GetInt(A::Kind);
    reading->EnableFieldControls(pane, A::Temperature, kind != kGravityOnly);
    reading->EnableFieldControls(pane, A::Gravity, kind != kTemperatureOnly);
}

// Before fermentation the reading's own gravity is the refractometer's reading; afterwards the
// original gravity corrects it for the alcohol.
bool OnReadingRefractometer(int, SPanel* pane, BData* reading) {
    if (g_openDialogGravity != 0)
        return RunRefractometerForField(pane, *reading, 0, A::Gravity, true, g_openDialogGravity);
    return RunRefractometerForField(pane, *reading, A::Gravity, A::Gravity, false, 0);
}

void TempCol(BData& reading, wxString& out) { ValueOrDash(reading, A::Temperature, kGravityOnly, out); }
void GravityCol(BData& reading, wxString& out) { ValueOrDash(reading, A::Gravity, kTemperatureOnly, out); }

}  // namespace reading_dialog
