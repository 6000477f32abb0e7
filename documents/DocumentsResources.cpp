#include "documents/DocumentsResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& DocumentsResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int O = BResource::kOptions;
    constexpr int F = BResource::kFields;
    constexpr int M = BResource::kMenus;
    static const std::vector<ResourceUse> uses = {
        // Root tables, in creation order, and the document's record types; the folder icon.
        {7380, M}, {8894, M}, {8890, M}, {8904, M}, {8903, M}, {8954, M}, {7391, M}, {7403, M}, {7406, M},
        {7421, M}, {7423, M}, {7426, M}, {7428, M}, {7430, M}, {7434, M}, {7372, M}, {8031, M}, {7448, M},
        {7478, M}, {7482, M}, {7488, M}, {8344, M}, {9057, M}, {8717, M}, {9570, M}, {10196, M}, {10225, M},
        {9409, M}, {9408, M}, {7455, M},
        // Choices of the keyword search; the close question and the record picker's texts.
        {8895, S}, {8896, S}, {8024, S}, {8044, S}, {8046, S}, {8047, S},
        // Start-up: unit options and their decimals, pounds and ounces, date format, swatch set,
        // language file.
        {7518, O}, {7517, O}, {7523, O}, {7534, O}, {7519, O}, {7516, O}, {7522, O}, {7515, O}, {7530, O},
        {7531, O}, {7901, O}, {7902, O}, {7903, O}, {7904, O}, {7905, O}, {7906, O}, {7907, O}, {7908, O},
        {7909, O}, {7910, O}, {7911, O}, {9109, O}, {9829, O}, {10148, O},
        // Fields named after their resource.
        {8340, F}, {8339, F}, {8341, F}, {10209, F}, {10201, F}, {10232, F}, {9413, F}, {9414, F}, {9411, F},
        {9429, F}, {9412, F}, {8880, F}, {8881, F}, {8882, F}, {8884, F}, {8885, F},
        // Loading and saving the library: preview by file URL, tool tips, backups, autosave, the
        // archive, the start-up notice and the messages of failed loads and saves.
        {9475, O}, {8025, O}, {8563, O}, {8564, O}, {8566, O}, {8574, O}, {7527, O}, {8215, O}, {8216, O}, {9080, O},
        {9086, O}, {9944, O}, {6559, S}, {6560, S}, {8188, S}, {8246, S}, {9079, S}, {9945, S}, {10630, S, "s"},
        {9058, F}, {9060, F}, {9061, F}, {9062, F},
        // Command execution, moves and the archive list: the archive reasons and options, the
        // question before archive entries go, the notice of an unreadable archived copy.
        {9064, S}, {9065, S}, {9066, S}, {9070, S}, {9071, S}, {9076, S}, {9077, S}, {9078, S}, {9063, S},
        {9083, O}, {9085, O}, {9091, O}, {9093, O},
        // Older fixed-block record files: the priming sugar a carbonated recipe reads, the notice
        // of a file that cannot be imported, the bitterness model of a grain's hop equivalent.
        {7616, S}, {7624, S}, {7544, O},
        // Inventory, shopping list and recipe tools: the questions and notices, the hop price
        // option, the remembered tool choices and the dialog titles.
        {6810, S}, {6811, S}, {6812, S}, {6813, S}, {6814, S}, {6815, S}, {6816, S}, {6817, S}, {8524, S},
        {8527, S, "d"}, {8533, S}, {10985, S}, {10986, S}, {8300, O}, {8301, O}, {8476, O}, {8621, O}, {7468, M}, {7469, M}, {7470, M},
        {7471, M}, {7472, M}, {7490, M}, {7491, M}, {7492, M}, {7493, M}, {9217, M}, {7503, M}, {7504, M},
        {7505, M}, {7506, M}, {9219, M},
        // Keyword search page, style-guide filter, brew calendar, brew-log folder and the
        // refractometer dialog's title.
        {8886, S}, {6818, S}, {6819, S}, {6820, S}, {6821, S}, {6822, S}, {6823, S}, {6824, S}, {6825, S},
        {10003, S}, {7547, O}, {7566, O}, {7567, O}, {8502, O}, {8503, O}, {7897, O}, {7420, M},
        // The command dispatcher and the opening of views: prompts, questions and titles, the
        // pop-up menu titles, the maker's web pages and their address, the open-mode options.
        {6563, S}, {6745, S}, {6809, S}, {8245, S}, {8449, S}, {8231, S}, {10123, S}, {8690, S}, {8259, S},
        {10871, S}, {7235, F}, {7355, F}, {7357, F}, {7405, M}, {7413, M}, {7500, M}, {8296, M}, {8627, M}, {8333, M}, {8289, M},
        {8290, M}, {8291, M}, {9941, M}, {9942, M}, {8230, M}, {7456, M}, {7548, O}, {7549, O}, {7550, O},
        {7551, O}, {7562, O}, {8243, O}, {8772, O}, {9459, O}, {7524, O}, {7528, O}, {7529, O},
        // User files through their dialogs (8188 is above): the messages of opening, importing
        // and exporting, the dialogs' titles and wildcards, the last file folder.
        {7625, S}, {7626, S}, {7627, S}, {7628, S}, {8182, S}, {8183, S}, {8184, S}, {8668, S}, {8692, S},
        {8837, S}, {6729, S}, {8499, S}, {8242, O}, {7362, M}, {7364, M},
        // updates and add-ons: the version check's notices, the kept installer, the
        // serial of the last news shown.
        {8335, S}, {9907, S}, {8964, S, "s"}, {9912, O},
        // Recovery and import: the recovery dialog's texts and buttons, the import's texts and
        // the options a previous version's opts.xml brings along (the rest are listed above).
        {9424, S}, {9428, S, "ss"}, {10640, S, "s"}, {10641, S, "s"}, {10642, S, "s"}, {9432, M}, {9433, M},
        {9901, S}, {9902, S}, {9905, S}, {9906, S}, {10162, S}, {9316, O}, {8427, O}, {8426, O}, {8631, O},
        {8599, O}, {7835, O}, {7535, O}, {8600, O}, {7961, O}, {8734, O}, {8733, O}, {7962, O}, {8425, O},
        {7963, O}, {7964, O}, {7553, O}, {7552, O}, {7554, O}, {7533, O}, {7532, O}, {7555, O}, {7556, O},
        {8619, O}, {8618, O},
        // Data folder: the first start, the move offer, the change of folder and its failure.
        {9900, O}, {10027, O}, {8478, S}, {8479, S}, {9895, S, "s"}, {9896, S}, {9897, S}, {9898, S},
        {9899, S, "s"}, {10028, S, "s"}, {10158, S}, {10161, S}, {10775, S, "ss"},
        // Zip backup and restore (8188, 8692, 8242 and 7362 are above): the failure with its reason,
        // the file filter, the notices, the backup offer's buttons and the default file name.
        {10029, S, "s"}, {10035, S}, {10036, S}, {10037, S}, {10038, S}, {10039, S}, {10041, S}, {10045, S},
        {10049, S}, {10159, S},
        // Cloud recipes: the failed transfer, the delete question, the archive location, the full
        // account; the account and the proxy of the edit lock.
        {8754, S}, {8793, S, "s"}, {9072, S}, {10190, S}, {8733, O}, {8734, O}, {8841, O}, {8968, O}, {8965, O},
        // The copy offered when the service refused a recipe.
        {8771, S, "s"},
        // The cloud search's status before the first search.
        {8939, S},
        // The recovery list's date column heading.
        {9415, F},
    };
    return uses;
}
