/*
 * Keeps one set of hooks in a function-local static, built from the defaults at its first use.
 */
#include "app/KWOptionsHooks.h"

#include "corekit/data/BDb.h"
#include "corekit/ui/STheme.h"
#include "documents/KWDocument.h"

namespace {
OptionsHooks Defaults() {
    OptionsHooks hooks;
    hooks.applyTheme = [](int scheme) { Theme().SetTheme(scheme); };
    hooks.rebuildMenus = [](BDb*) {};
    hooks.reloadSwatches = [](BDb* documentDb) {
        // A null database, or a document that is no KWDocument, leaves nothing to reload.
        if (auto* document = documentDb ? dynamic_cast<KWDocument*>(documentDb->document) : nullptr)
            document->LoadColorBitmaps();
    };
    return hooks;
}
}  // namespace

OptionsHooks& GetOptionsHooks() {
    static OptionsHooks hooks = Defaults();
    return hooks;
}

void ResetOptionsHooks() { GetOptionsHooks() = Defaults(); }
