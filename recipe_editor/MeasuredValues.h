#pragma once
class BData;
class SPanel;

// The brew-day page's commands that fill the measured figures from their estimates.
namespace measured_values {

constexpr int kCopyAll = 9142, kCopyOne = 9160;

// After the question: every measured figure from its estimate, and the readings cleared.
bool OnCopyEstimatesToMeasured(int controlId, SPanel* pane, BData* recipe);
// The measured figure the user was in before pressing the button, from its estimate.
bool OnCopyEstimateToMeasured(int controlId, SPanel* pane, BData* recipe);

}  // namespace measured_values
