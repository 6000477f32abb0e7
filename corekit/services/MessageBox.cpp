/*
 * Completes the style before asking, then narrows whatever reply comes back to one of four
 * answers.
 */
#include "corekit/services/MessageBox.h"

#include "corekit/services/MessageBoxHook.h"

namespace {
int AsAnswer(int result) {
    using namespace MessageBoxStyle;
    // Compares whole values, not bits: 6 (Yes | Ok) gives Cancel.
    return (result == Yes || result == Ok || result == No) ? result : Cancel;
}
}  // namespace

int EffectiveMessageStyle(int style) {
    using namespace MessageBoxStyle;
    // IconNone is in the mask too, so no default icon replaces it.
    if (style & IconMask) return style;
    return style | ((style & Yes) ? IconQuestion : IconInformation);
}

int MessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent) {
    return AsAnswer(AskOrReport(message, caption, EffectiveMessageStyle(style), parent));
}
