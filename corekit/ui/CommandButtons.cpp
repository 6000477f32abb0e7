/*
 * Adds buttons for commands to a group, taking the label from the command's resource. The four
 * public functions differ only in the style and in whether a label is fetched; they all end in one
 * helper.
 */
#include "corekit/ui/CommandButtons.h"

#include <wx/defs.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SGroup.h"

namespace {
int AddCommandButton(SGroup* group, int commandId, int style, int layoutFlags, bool withLabel) {
    if (!group) return -1;
    wxString label;
    if (withLabel) GetResourceText(commandId, Fid::ResShortName, label);
    return group->AddItem(commandId, label.wc_str(), commandId, style, layoutFlags, nullptr, 0, 0);
}
}  // namespace

int AddToolButton(SGroup* group, int commandId, int layoutFlags) {
    if (!group) return -1;
    // The orientation is read before the helper makes its own null check, so the group has to be
    // checked here too.
    const int style = group->orientation == wxVERTICAL ? kToolButtonVertical : kToolButtonOther;
    return AddCommandButton(group, commandId, style, layoutFlags, true);
}

int AddPageButton(SGroup* group, int commandId, int layoutFlags) {
    return AddCommandButton(group, commandId, kPageButtonStyle, layoutFlags, true);
}

int AddGroupButton(SGroup* group, int commandId, int layoutFlags) {
    return AddCommandButton(group, commandId, kGroupButtonStyle, layoutFlags, true);
}

int AddIconButton(SGroup* group, int commandId, int layoutFlags) {
    return AddCommandButton(group, commandId, kPageButtonStyle, layoutFlags, false);
}
