/*
 * Describes to the recipe schema how two recipes are matched, which fields are set side by side in
 * a comparison, and which BeerXML element names lead to which recipe fields. One zero-terminated
 * column table serves both the schema and callers that ask for it directly, so the two cannot
 * drift apart.
 */
#include "corekit/data/BSchema.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeSchemaParts.h"

namespace {
namespace R = RecipeField;

// Lists and comparisons offer these columns, in this order.
const int kCompareFields[] = {
    7219, 10020, 7195, 7218, 7220, 7196, 7197, 7198, 7211, 7199, 7204, 7205, 7206, 7207, 7208, 7174, 7175, 7176,
    9788, 7178, 7180, 7181, 7186, 7187, 7188, 9320, 9321, 8129, 8130, 7189, 7221, 7190, 7191, 7192, 7193, 7194,
    7258, 7287, 7288, 7302, 7301, 7303, 9157, 7305, 8035, 8036, 8037, 8038, 8050, 8048, 8049, 8297, 9789, 9790,
    9791, 9800, 7200, 7201, 7202, 7272, 7273, 7203, 7210, 7255, 7256, 7209, 7212, 7213, 7214, 7216, 7217, 7229,
    7230, 7231, 7232, 7233, 7234, 8040, 8041, 7215, 7274, 7275, 7276, 7278, 7277, 7286, 7304, 7657, 7658, 9299,
    7279, 7280, 7281, 7282, 7285, 8355, 7284, 7283, 7319, 7320, 7321, 10004, 7322, 7323, 7324, 7325, 7326, 7327,
    10005, 10006, 8488, 8489, 8490, 7329, 7330, 7331, 7332, 7333, 7334, 7335, 7336, 7337, 7338, 7339, 7340, 9156,
    7358, 7359, 7360, 7361, 10002, 7652, 7656, 7654, 7653, 8055, 8056, 8057, 8058, 8067, 8068, 8594, 9369, 9717,
    9436, 9696, 9697, 9962, 9695, 9998, 9999, 9689, 9690, 9691, 9692, 9693, 9694, 9701, 9702, 9703, 9704, 9705,
    8356, 8357, 8358, 9353, 9376, 7356, 9674, 8151, 8152, 8153, 8154, 8155, 9977, 9978, 9980, 9981, 9982, 9983,
    9985, 9986, 8156, 8157, 8160, 8158, 8159, 9435, 8161, 8163, 9554, 9555, 9634, 9640, 9635, 9636, 9637, 9638,
    9639, 9647, 9661, 9662, 9663, 9664, 9665, 9666, 8197, 8195, 8202, 8205, 8209, 8210, 9446, 8211, 8431, 8454,
    8511, 8851, 8852, 9187, 9188, 9373, 9378, 9379, 9380, 9381, 9382, 9441, 9440, 9456, 9485, 9524, 9525, 9526,
    9527, 9529, 9530, 9534, 9535, 9536, 9538, 9537, 9749, 10169, 10243, 0};
}  // namespace

// No length is returned, so a reader has to stop at the closing 0. The table has static storage,
// and the pointer stays good for the life of the program.
const int* RecipeCompareFields() { return kCompareFields; }

void SetRecipeMatchAndCompare(BSchema& s) {
    // The brewer counts twice: two recipes of one name and size by one brewer are most likely
    // the same recipe.
    static const int fields[] = {R::Name,     R::Type,      R::BatchSize, R::BoilSize, R::EquipmentName, R::MashName,
                                 R::BoilTime, R::CarbName,  R::Brewer,    R::CalcBoil, R::Brewer,        R::EstColor,
                                 R::Notes,    R::Og,        R::Fg,        R::BoilVolMeasured, 0};
    // Weights pair with the fields by position, sixteen of each before the closing 0 of the
    // fields. A field put in or taken out needs the same change here, or the later weights shift
    // to the wrong fields.
    static const int weights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000,
                                  1000,   1000,   1000,  1000,  1000,  1000, 1000, 1000};
    // 504000 is the sum of the first six weights, name to mash name. The other ten add 11000, for
    // 515000 in total.
    s.SetMatch(fields, weights, 504000);
    s.SetCompareFields(kCompareFields);
}

// BeerXML's nested EQUIPMENT, STYLE and MASH fill the recipe's own profiles, and its
// ingredient lists fill the recipe's ingredient table.
void AddRecipeXmlNames(BSchema& s) {
    s.AddXmlName(R::Equipment, "equipment");
    s.AddXmlName(R::Style, "style");
    s.AddXmlName(R::Mash, "mash");
    // Five element names share one field, so the record types, not the field, tell the ingredients
    // apart afterwards.
    for (const char* list : {"hops", "fermentables", "miscs", "yeasts", "waters"}) s.AddXmlName(R::Ingredients, list);
}
