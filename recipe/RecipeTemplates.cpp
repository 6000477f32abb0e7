#include <algorithm>
#include <iterator>
#include <vector>

#include "brewing/DeclaredTemplates.h"
#include "corekit/data/BSchema.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeSchemaParts.h"

namespace {
namespace R = RecipeField;

// The recipe window, its panes and its tool dialogs; their callbacks are the recipe editor's.
const int kRecipeTemplates[] = {7372, 7443, 8054, 8811, 9974, 10053, 10092, 8359, 8222,
                                7475, 9140, 8168, 7468, 7472, 7470, 7469, 9736, 7471};

// Fields no pane shows: pictures, working texts, the profiles' inner lists, the BeerXML and
// report copies and the recalculation.
const int kNotShown[] = {
    8855, 8856, 9011, 7257, 7862, 7863, 7268, 7318, 9357, 8534, 9558, 9559, 8059, 8458, 8459, 7223, 7224, 7328,
    7673, 8498, 10135, 7952, 7951, 7954, 7953, 8744, 8803, 7170, 8162, 7289, 7290, 7291, 7292, 7293, 7294, 10009,
    8491, 8492, 8493, 10010, 10172, 8637, 8641, 8638, 8642, 8639, 8640, 8643, 8644, 8645, 7642, 7646, 7645, 7647,
    7648, 7650, 7649, 7651, 7672, 7674, 7661, 10138, 7662, 7663, 7664, 7665, 7666, 7667, 7669, 7668, 8204};

// The panes show the profiles and the batch size first.
const int kShownFirst[] = {R::Equipment, R::EquipmentName, R::AcidModel, R::BatchSize,
                           R::Mash,      R::Style,         R::StyleName, R::MashName};

bool IsOverrideFlag(const BSchema& s, int id) {
    for (int i = BSchema::kReservedFieldCount; i < s.GetFieldCount(); ++i)
        if (s.FieldAt(i)->overrideFieldId == id) return true;
    return false;
}

bool Contains(const int* first, const int* last, int id) { return std::find(first, last, id) != last; }

// Every field of the type except those above and the override flags, the first ones first,
// then in declaration order; 0-terminated.
std::vector<int> PaneFieldList(const BSchema& s) {
    std::vector<int> list(std::begin(kShownFirst), std::end(kShownFirst));
    for (int i = BSchema::kReservedFieldCount; i < s.GetFieldCount(); ++i) {
        const int id = s.FieldAt(i)->id;
        if (Contains(std::begin(kNotShown), std::end(kNotShown), id)) continue;
        if (Contains(std::begin(kShownFirst), std::end(kShownFirst), id)) continue;
        if (IsOverrideFlag(s, id)) continue;
        list.push_back(id);
    }
    list.push_back(0);
    return list;
}
}  // namespace

void DeclareRecipeTemplates(BSchema& s) {
    // One list for the life of the process: templates are process-wide and keep a pointer to it.
    static const std::vector<int> fields = PaneFieldList(s);
    AddTemplates(&s, kRecipeTemplates, fields.data());
}
