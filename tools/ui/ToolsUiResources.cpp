#include "tools/ui/ToolsUiResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& ToolsUiResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int M = BResource::kMenus;
    static const std::vector<ResourceUse> uses = {
        // The bitterness calculator's menu, its hop buttons and the hop picker.
        {7738, M}, {7735, M}, {7736, M}, {7737, M}, {7445, M},
        // The yeast starter calculator's group headings, menu and options button.
        {7719, S}, {7720, S}, {7721, S}, {7722, S}, {7723, S}, {7701, M}, {8004, M},
        // The wine and mead calculators' group headings and notes, and their menus.
        {9847, S}, {9848, S}, {9849, S}, {9850, S}, {9659, S}, {9660, S}, {9616, S}, {9617, S}, {9621, S},
        {9627, S}, {9628, S}, {9629, S}, {9840, M}, {9654, M}, {9593, M},
        // The volume converter's group headings.
        {6583, S}, {6584, S}, {6585, S}, {9493, S},
        // The converters' menu and each converter's view title, button label, subtitle and icon.
        {7413, M}, {7408, M}, {7409, M}, {7410, M}, {7411, M}, {7412, M},
        // The calculators' group headings, the refractometer's original-gravity label and the
        // hydrometer's note.
        {6510, S}, {6511, S}, {6512, S}, {9541, S}, {8875, S}, {8876, S}, {6609, S}, {6610, S}, {6611, S},
        {7778, S}, {6595, S}, {6596, S}, {6597, S}, {6586, S}, {6587, S}, {6588, S}, {7774, S}, {7775, S},
        {6601, S}, {6602, S}, {6603, S}, {6589, S}, {8228, S}, {6590, S}, {6591, S}, {6592, S}, {6543, S},
        {6544, S}, {6545, S},
        // The calculators' menus, their command buttons, the refractometer's options page and the
        // hop picker whose Short Name titles it.
        {7377, M}, {8866, M}, {7420, M}, {7418, M}, {7416, M}, {7381, M}, {7419, M}, {7417, M}, {7390, M},
        {7978, M}, {8515, M}, {7973, M}, {7445, M},
        // The mash and water calculators' group headings, grid labels and the missing-target message,
        // their menus and the water profile's buttons.
        {6527, S}, {6528, S}, {6529, S}, {7762, S}, {7763, S}, {7764, S}, {7768, S}, {7769, S}, {7770, S},
        {7771, S}, {7772, S}, {7773, S}, {7836, S}, {7837, S}, {7838, S}, {7848, S}, {9198, S}, {9208, S},
        {9209, S}, {9246, S}, {9254, S},
        {7389, M}, {7415, M}, {7414, M}, {7760, M}, {7820, M}, {9243, M}, {7821, M}, {7822, M}, {7823, M},
        {7824, M}, {7825, M}, {7826, M}, {7847, M},
    };
    return uses;
}
