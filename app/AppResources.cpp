/*
 * Builds the list of resource ids the shell asks for, each with its kind and, for texts with
 * placeholders, the kinds of the arguments. A literal table comes first, then the library's texts,
 * then whatever the shell, ribbon and options modules put into the same vector, and last the
 * information pages and the options dialog's buttons. The list is built on the first call and
 * shared by reference afterwards. Its ids are mostly repeated as plain numbers, so code that
 * starts using another id needs an entry here too.
 */
#include "app/AppResources.h"

#include <iterator>

#include "app/KWRibbonTabs.h"
#include "app/LibraryTexts.h"
#include "app/OptionsPages.h"
#include "app/ShellResources.h"
#include "corekit/services/BResource.h"

namespace {
// Short names that keep the table readable. They equal the BResource values, so both spellings may
// be mixed, as the entry for 7979 does.
constexpr int kStrings = BResource::kStrings;
constexpr int kOptions = BResource::kOptions;

// Collects everything in one vector that is passed from step to step. Nothing here removes
// repeats: 8425 stands both with the money format and with the option transfer, and 8653 is
// entered with the information pages and again with the dialog's buttons. Whatever reads the list
// must therefore accept an id more than once, and a change to a repeated id has to be made in
// every place where it stands.
std::vector<ResourceUse> BuildUses() {
    // An entry is an id, the kind of resource and, where the text is formatted, a string with one
    // letter for each argument. Entries with two values leave the third at its default: 9885 is
    // declared with one string argument, 9884 with none. The kind must match the way the code
    // reads the id, since one number says nothing about whether it is an option, a field, a text
    // or a menu. When a placeholder is added to a text, its letter has to be added here.
    std::vector<ResourceUse> uses = {
        // The colour scheme the shell applies at start.
        {8005, kOptions},
        // Start-up: the folder questions, the lock file, the exception report.
        {9884, kStrings}, {9885, kStrings, "s"}, {9886, kStrings}, {9887, kStrings}, {9888, kStrings},
        {9889, kStrings}, {9890, kStrings}, {9891, kStrings, "s"}, {9892, kStrings}, {9893, kStrings},
        {9894, kStrings}, {9913, kStrings}, {9914, kStrings}, {10023, kStrings}, {10160, kStrings},
        {8667, kStrings},
        // Library flags, the money format and the update check.
        {10103, kOptions}, {10104, kOptions}, {9307, kOptions}, {8425, kOptions}, {8426, kOptions},
        {8427, kOptions}, {8428, kOptions}, {9316, kOptions}, {9452, kOptions},
        // The main window: geometry, autosave, icon, the full cloud account.
        {7557, kOptions}, {7558, kOptions}, {7559, kOptions}, {7560, kOptions}, {7561, kOptions},
        {8215, kOptions}, {8216, kOptions}, {7397, BResource::kMenus}, {10190, kStrings}, {8246, kStrings},
        // The options dialog's record types and the option transfer: the options the transfer
        // copies or reads, the fields of Reports, Plugins and Opts, the choice texts, the close
        // question, the report-format icon and the names of the add-on filter.
        {7515, kOptions}, {7516, kOptions}, {7517, kOptions},
        {7518, kOptions}, {7519, kOptions}, {7520, kOptions},
        {7521, kOptions}, {7522, kOptions}, {7523, kOptions},
        {7530, kOptions}, {7531, kOptions}, {7532, kOptions},
        {7533, kOptions}, {7534, kOptions}, {7536, kOptions},
        {7537, kOptions}, {7538, kOptions}, {7539, kOptions},
        {7540, kOptions}, {7541, kOptions}, {7542, kOptions},
        {7543, kOptions}, {7544, kOptions}, {7547, kOptions},
        {7548, kOptions}, {7549, kOptions}, {7550, kOptions},
        {7551, kOptions}, {7552, kOptions}, {7553, kOptions},
        {7555, kOptions}, {7556, kOptions}, {7562, kOptions},
        {7564, kOptions}, {7675, kOptions}, {7676, kOptions},
        {7677, kOptions}, {7678, kOptions}, {7679, kOptions},
        {7680, kOptions}, {7681, kOptions}, {7682, kOptions},
        {7683, kOptions}, {7684, kOptions}, {7685, kOptions},
        {7686, kOptions}, {7708, kOptions}, {7710, kOptions},
        {7711, kOptions}, {7878, kOptions}, {7897, kOptions},
        {7901, kOptions}, {7902, kOptions}, {7903, kOptions},
        {7904, kOptions}, {7905, kOptions}, {7906, kOptions},
        {7907, kOptions}, {7908, kOptions}, {7909, kOptions},
        {7910, kOptions}, {7911, kOptions}, {7961, kOptions},
        {7962, kOptions}, {7963, kOptions}, {7964, kOptions},
        {7967, kOptions}, {7968, kOptions}, {8025, kOptions},
        {8198, kOptions}, {8216, kOptions}, {8235, kOptions},
        {8243, kOptions}, {8425, kOptions}, {8426, kOptions},
        {8427, kOptions}, {8502, kOptions}, {8503, kOptions},
        {8563, kOptions}, {8564, kOptions}, {8566, kOptions},
        {8574, kOptions}, {8599, kOptions}, {8600, kOptions},
        {8618, kOptions}, {8619, kOptions}, {8621, kOptions},
        {8623, kOptions}, {8631, kOptions}, {8733, kOptions},
        {8734, kOptions}, {8772, kOptions}, {8841, kOptions},
        {8965, kOptions}, {8968, kOptions}, {9083, kOptions},
        {9085, kOptions}, {9086, kOptions}, {9091, kOptions},
        {9093, kOptions}, {9109, kOptions}, {9126, kOptions},
        {9307, kOptions}, {9316, kOptions}, {9452, kOptions},
        {9475, kOptions}, {9799, kOptions}, {9803, kOptions},
        {9829, kOptions}, {10103, kOptions}, {10104, kOptions},
        {10148, kOptions}, {7880, BResource::kFields}, {7881, BResource::kFields},
        {7882, BResource::kFields}, {7883, BResource::kFields}, {7884, BResource::kFields},
        {7885, BResource::kFields}, {7886, BResource::kFields}, {7892, BResource::kFields},
        {7893, BResource::kFields}, {7894, BResource::kFields}, {7895, BResource::kFields},
        {7896, BResource::kFields}, {7912, BResource::kFields}, {7913, BResource::kFields},
        {7914, BResource::kFields}, {7915, BResource::kFields}, {7916, BResource::kFields},
        {7917, BResource::kFields}, {7918, BResource::kFields}, {7919, BResource::kFields},
        {7920, BResource::kFields}, {7921, BResource::kFields}, {7922, BResource::kFields},
        {7926, BResource::kFields}, {7927, BResource::kFields}, {7928, BResource::kFields},
        {7929, BResource::kFields}, {7930, BResource::kFields}, {7931, BResource::kFields},
        {7932, BResource::kFields}, {7933, BResource::kFields}, {7934, BResource::kFields},
        {7935, BResource::kFields}, {7936, BResource::kFields}, {7937, BResource::kFields},
        {7938, BResource::kFields}, {7939, BResource::kFields}, {7951, BResource::kFields},
        {7952, BResource::kFields}, {7953, BResource::kFields}, {7954, BResource::kFields},
        {7955, BResource::kFields}, {7956, BResource::kFields}, {7957, BResource::kFields},
        {7958, BResource::kFields}, {7965, BResource::kFields}, {7969, BResource::kFields},
        {7970, BResource::kFields}, {7971, BResource::kFields}, {7972, BResource::kFields},
        // The refractometer page's error for a factor not above 0.
        {7979, BResource::kStrings},
        {7981, BResource::kFields}, {7982, BResource::kFields}, {7983, BResource::kFields},
        {7984, BResource::kFields}, {7985, BResource::kFields}, {7986, BResource::kFields},
        {7987, BResource::kFields}, {7988, BResource::kFields}, {7989, BResource::kFields},
        {7990, BResource::kFields}, {7991, BResource::kFields}, {7992, BResource::kFields},
        {7993, BResource::kFields}, {7994, BResource::kFields}, {7995, BResource::kFields},
        {8006, BResource::kFields}, {8007, BResource::kFields}, {8008, BResource::kFields},
        {8009, BResource::kFields}, {8010, BResource::kFields}, {8011, BResource::kFields},
        {8026, BResource::kFields}, {8199, BResource::kFields}, {8236, BResource::kFields},
        {8237, BResource::kFields}, {8238, BResource::kFields}, {8244, BResource::kFields},
        {8315, BResource::kFields}, {8316, BResource::kFields}, {8317, BResource::kFields},
        {8318, BResource::kFields}, {8319, BResource::kFields}, {8325, BResource::kFields},
        {8339, BResource::kFields}, {8340, BResource::kFields}, {8341, BResource::kFields},
        {8345, BResource::kFields}, {8348, BResource::kFields}, {8352, BResource::kFields},
        {8422, BResource::kFields}, {8423, BResource::kFields}, {8424, BResource::kFields},
        {8500, BResource::kFields}, {8501, BResource::kFields}, {8567, BResource::kFields},
        {8568, BResource::kFields}, {8569, BResource::kFields}, {8570, BResource::kFields},
        {8601, BResource::kFields}, {8602, BResource::kFields}, {8616, BResource::kFields},
        {8617, BResource::kFields}, {8620, BResource::kFields}, {8624, BResource::kFields},
        {8654, BResource::kFields}, {8655, BResource::kFields}, {8797, BResource::kFields},
        {8798, BResource::kFields}, {8842, BResource::kFields}, {8969, BResource::kFields},
        {8970, BResource::kFields}, {9087, BResource::kFields}, {9088, BResource::kFields},
        {9089, BResource::kFields}, {9090, BResource::kFields}, {9094, BResource::kFields},
        {9110, BResource::kFields}, {9127, BResource::kFields}, {9308, BResource::kFields},
        {9317, BResource::kFields}, {9453, BResource::kFields}, {9476, BResource::kFields},
        {9804, BResource::kFields}, {9805, BResource::kFields}, {9830, BResource::kFields},
        {9858, BResource::kFields}, {10105, BResource::kFields}, {10106, BResource::kFields},
        {10147, BResource::kFields}, {10163, BResource::kFields}, {10165, BResource::kFields},
        {10166, BResource::kFields}, {6716, kStrings}, {6717, kStrings},
        {6718, kStrings}, {7739, kStrings}, {7740, kStrings},
        {7741, kStrings}, {8013, kStrings}, {8014, kStrings},
        {8015, kStrings}, {8016, kStrings}, {8017, kStrings},
        {8018, kStrings}, {8322, kStrings}, {8323, kStrings},
        {8504, kStrings}, {8505, kStrings}, {8506, kStrings},
        {8652, kStrings}, {8705, kStrings}, {7959, kStrings},
        {9851, kStrings}, {8024, kStrings}, {8324, BResource::kMenus},
        {7462, BResource::kMenus}, {9860, BResource::kMenus}, {7403, BResource::kMenus},
        {7406, BResource::kMenus}, {7426, BResource::kMenus}, {7421, BResource::kMenus},
        {7423, BResource::kMenus}, {7428, BResource::kMenus}, {7430, BResource::kMenus},
        {7434, BResource::kMenus}, {7478, BResource::kMenus}, {7482, BResource::kMenus},
    };
    // The library's dialogs format these texts with their own arguments.
    const std::pair<int, const char*> formatted[] = {{8681, "d"}, {8685, "s"}, {8693, "sd"}, {8696, "ss"}, {8703, "s"}};
    // LibraryTextIds supplies the ids, so a text added there is listed here without further work,
    // but its arguments are not: one with placeholders also needs a row in the table above. A row
    // whose id LibraryTextIds doesn't return adds nothing, because the table is only searched and
    // not copied into the list.
    for (int rid : LibraryTextIds()) {
        // Starts empty for each id, so that the arguments of one text don't carry over to the
        // next. An id without a row keeps the empty string and is listed as a text without
        // arguments.
        const char* kinds = "";
        // The scan has no early exit, so if two rows had the same id the last would win. For 8693
        // it ends with "sd", a string followed by a number, and the order of the letters is the
        // order of the arguments; for 8703 it ends with "s".
        for (const auto& [id, args] : formatted)
            if (id == rid) kinds = args;
        // kinds points at a string literal, which lives as long as the program, so an entry may
        // keep the pointer after this function has returned.
        uses.push_back({rid, kStrings, kinds});
    }
    // The menus, trees, button groups and frame commands.
    AppendShellResourceUses(uses);
    // The ribbon's tabs and navigation bar.
    AppendRibbonResourceUses(uses);
    // The options dialog's pages.
    AppendOptionsPagesResourceUses(uses);
    // updates and add-ons: the About, cloud login and add-on pages.
    const ResourceUse informationPages[] = {
        {8349, kStrings}, {8397, kStrings}, {8398, kStrings, "s"}, {8399, kStrings}, {9861, kStrings, "s"},
        {9856, kStrings}, {9857, kStrings}, {10871, kStrings}, {10872, kStrings}, {8190, BResource::kFields},
        {8229, BResource::kFields}, {8406, BResource::kFields}, {8659, BResource::kFields},
        {8767, BResource::kFields}, {7373, BResource::kMenus}, {8720, BResource::kMenus}, {8350, BResource::kMenus},
        {8347, BResource::kMenus}, {8653, BResource::kMenus}, {8344, BResource::kMenus}};
    // The numbers mirror constants of the pages: 8349 is the failure text of FillAvailableAddOns,
    // 7373 the icon in the About page's title and 8720 the busy animation. 8653 is entered as a
    // menu because CloudLoginPageLayout takes its heading from the menu name. 8398 has the
    // argument "s" because TellInstalled puts the add-on's name in place of its "%s". A constant
    // changed on a page has to be changed here as well.
    uses.insert(uses.end(), std::begin(informationPages), std::end(informationPages));
    // The options dialog: its page buttons and title bar, the add-on page's title and the
    // folder prompt's chooser button.
    for (int rid : {7876, 7877, 7879, 7973, 7998, 7899, 8012, 8313, 8653, 8344, 10164})
        uses.push_back({rid, BResource::kMenus});
    return uses;
}
}  // namespace

// Callers share one list that they can't change through the reference; it stays valid until static
// objects are destroyed at exit.
const std::vector<ResourceUse>& AppResourceUses() {
    // The initialiser of a local static runs once, on the first call, and C++ makes other threads
    // wait until it is done. What LibraryTextIds and the Append functions deliver is therefore
    // fixed at that moment, and ids they would give later don't appear. Building on demand also
    // avoids depending on the order in which the static objects of different source files are
    // initialised.
    static const std::vector<ResourceUse> uses = BuildUses();
    return uses;
}
