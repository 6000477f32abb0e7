// The refractometer calculator as the recipe's gravity fields open it: the readings go into the
// library's one refractometer record, which keeps what the brewer typed.
#include <cmath>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SPanel.h"
#include "documents/KWDocument.h"
#include "recipe/Refractometer.h"

namespace {
constexpr int kRefractometerType = 7420;  // record type and template of the calculator
constexpr int kCalculation = 6971;        // 1 final reading, 0 before fermentation
constexpr int kReading = 6972;            // the measured gravity, in degrees Plato
constexpr int kGravityBefore = 6973;
constexpr int kCorrectedGravity = 6974;

// The document whose dialog the recipe model calls; the latest to attach it.
KWDocument* s_refractometerDocument = nullptr;

bool NotZero(double value) { return std::fabs(value) >= 0.0001; }

// The field's new value shown in the pane that holds the window.
void ShowField(wxWindow* window, BData&, int) {
    for (; window; window = window->GetParent())
        if (auto* pane = dynamic_cast<SPanel*>(window)) {
            pane->UpdateDisplay();
            return;
        }
}
}  // namespace

double KWDocument::RefractometerDialog(wxWindow* parent, bool finalReading, double gravityBefore,
                                       double measuredGravity) {
    if (!m_db.HasSchema(kRefractometerType)) return 0;
    BData tool(&m_db, FindToolRecord(kRefractometerType));
    if (!tool.IsValid()) return 0;
    if (!parent) parent = SFrame::GetMainFrame();
    if (!parent) return 0;
    if (NotZero(gravityBefore)) tool.SetDouble(kGravityBefore, gravityBefore);
    if (NotZero(measuredGravity)) tool.SetDouble(kReading, ConvertGravity(Unit::SG, Unit::Plato, measuredGravity));
    tool.SetInt(kCalculation, finalReading ? 1 : 0);
    wxString title;
    GetResourceText(kRefractometerType, Fid::ResMenuName, title);
    if (!tool.EditInDialog(parent, kRefractometerType, title, false)) return 0;
    return tool.GetDouble(kCorrectedGravity);
}

void KWDocument::AttachRefractometerDialog() {
    s_refractometerDocument = this;
    RefractometerHooks hooks;
    hooks.dialog = [](wxWindow* window, bool finalReading, double gravityBefore, double measured) {
        return s_refractometerDocument
                   ? s_refractometerDocument->RefractometerDialog(window, finalReading, gravityBefore, measured)
                   : 0.0;
    };
    hooks.showField = ShowField;
    SetRefractometerHooks(std::move(hooks));
}

void KWDocument::DetachRefractometerDialog() {
    if (s_refractometerDocument == this) s_refractometerDocument = nullptr;
}
