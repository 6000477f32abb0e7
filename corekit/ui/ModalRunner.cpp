/*
 * Keeps one replaceable runner for the whole process.
 */
#include "corekit/ui/ModalRunner.h"

#include <wx/dialog.h>

namespace {
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}
}  // namespace

ModalRunner SetModalRunner(ModalRunner runner) {
    // After the swap the parameter holds the previous runner.
    Runner().swap(runner);
    return runner;
}

int RunModal(wxDialog& dialog) { return Runner() ? Runner()(dialog) : dialog.ShowModal(); }
