/*
 * Checks the registered recipe type against hand-written tables, so that a changed id, default,
 * unit or flag fails a test. Stored and computed fields are written out in full. Indirect fields
 * and aliases are short rows that the fixture expands, taking the rest from the linked types or
 * from the source rows. The tests then cover what a table row can't hold, such as link targets,
 * writing order, further names, match weights and dialog field lists, and the last one does the
 * same for the smaller types beside the recipe. Totals are fixed numbers, so a new field needs
 * changes in several places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "RecipeTypes.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

// The registered Recipe type and its companions against tables of all their fields written out
// by hand: ids, kinds, names, defaults, units, flags, links, aliases and indirect targets.
namespace recipe_field_table_test {
using testsupport::FieldRow;
using testsupport::JoinedLines;

// Short names for the flags column, the last one of a row; before it come id, kind, name, default,
// stored unit and unit option. Al stands in no table row, because ExpectedRows adds it to each
// alias, just as it adds FieldHasAlias to the sources. The rows with Comp all have an empty
// default, since their value is worked out and not stored.
constexpr BFieldFlags B = FieldBoolean, C = FieldChoice, W = FieldWithUnits, Sys = FieldSystem, Comp = FieldComputed,
                      Al = FieldAlias;

// Stored fields, links, tables and override flags, in writing order.
const std::vector<FieldRow> kStoredRows = {
    {7174, FieldText, "F_R_NAME", "New Recipe", 0, 0, 0},
    {7175, FieldText, "F_R_BREWER", "", 0, 0, 0},
    {7176, FieldText, "F_R_ASST_BREWER", "", 0, 0, 0},
    {7178, FieldDate, "F_R_DATE", "", 0, 0, 0},
    {7356, FieldDate, "F_R_INV_DATE", "", 0, 0, 0},
    {8900, FieldText, "F_R_FOLDER", "", 0, 0, 0},
    {9516, FieldInt, "F_R_PHASES_SET", "0", 0, 0, 0},
    {7287, FieldDouble, "F_R_MEAS_VOLUME", "640", 39, 7518, 0},
    {9149, FieldInt, "F_R_MEAS_VOLUME_SET", "0", 0, 0, B},
    {7305, FieldDouble, "F_R_FINAL_VOL", "640", 39, 7518, W},
    {9153, FieldInt, "F_R_FINAL_VOL_SET", "0", 0, 0, B},
    {8806, FieldInt, "F_R_MASH_TIMER", "0", 0, 0, 0},
    {8815, FieldInt, "F_R_BOIL_TIMER", "0", 0, 0, 0},
    {8855, FieldInt, "F_R_MASH_TARGET", "0", 0, 0, 0},
    {8856, FieldInt, "F_R_BOIL_TARGET", "0", 0, 0, 0},
    {9749, FieldInt, "F_R_SWATCH", "-1", 0, 0, 0},
    {7257, FieldBlob, "Image", "", 0, 0, 0},
    {7862, FieldInt, "F_R_IMAGE_WIDTH", "0", 0, 0, 0},
    {7863, FieldInt, "F_R_IMAGE_HEIGHT", "0", 0, 0, 0},
    {7179, FieldLink, "F_R_EQUIPMENT", "", 0, 0, 0},
    {7185, FieldLink, "F_R_STYLE", "", 0, 0, 0},
    {7184, FieldLink, "F_R_MASH", "", 0, 0, 0},
    {7268, FieldLink, "F_R_CONVERT_GRAIN", "", 0, 0, 0},
    {7301, FieldLink, "F_R_CARB_PROFILE", "", 0, 0, 0},
    {7318, FieldLink, "F_R_AGE_PROFILE", "", 0, 0, 0},
    {7182, FieldLink, "Ingredients", "", 0, 0, 0},
    {9357, FieldLink, "AgeData", "", 0, 0, 0},
    {7193, FieldInt, "F_R_TYPE", "2", 0, 0, C},
    {7267, FieldInt, "F_R_CONVERT_TYPE", "0", 0, 0, C | Sys},
    {7183, FieldInt, "F_R_LOCKED", "0", 0, 0, B},
    {7186, FieldDouble, "F_R_OG", "1.046", 3, 7515, 0},
    {9137, FieldInt, "F_R_OG_SET", "0", 0, 0, B},
    {7187, FieldDouble, "F_R_FG", "1.01", 3, 7515, 0},
    {9150, FieldInt, "F_R_FG_SET", "0", 0, 0, B},
    {8129, FieldDouble, "F_R_OG_PRIMARY", "1.018", 3, 7515, W},
    {9151, FieldInt, "F_R_OG_PRIMARY_SET", "0", 0, 0, B},
    {8130, FieldDouble, "F_R_OG_SECONDARY", "1.011", 3, 7515, W},
    {9152, FieldInt, "F_R_OG_SECONDARY_SET", "0", 0, 0, B},
    {7189, FieldDouble, "F_R_BOIL_VOL_MEAS", "640", 39, 7518, W},
    {9147, FieldInt, "F_R_BOIL_VOL_SET", "0", 0, 0, B},
    {7221, FieldDouble, "F_R_BOIL_GRAV_MEAS", "1.05", 3, 7515, 0},
    {9148, FieldInt, "F_R_BOIL_GRAV_SET", "0", 0, 0, B},
    {9321, FieldDouble, "F_R_MASH_GRAV_MEAS", "1.05", 3, 7515, 0},
    {9322, FieldInt, "F_R_MASH_GRAV_SET", "0", 0, 0, B},
    {7190, FieldText, "F_R_NOTES", "", 0, 0, 0},
    {7191, FieldDouble, "F_R_TASTE_RATING", "30", 0, 0, 0},
    {7192, FieldText, "F_R_TASTE_NOTES", "", 0, 0, 0},
    {7194, FieldDouble, "F_R_CARB_VOLS", "2.3", 0, 0, 0},
    {7275, FieldDouble, "F_R_MASH_PH", "5.2", 0, 0, 0},
    {9144, FieldInt, "F_R_MASH_PH_SET", "0", 0, 0, B},
    {9378, FieldDouble, "F_R_TARGET_PH", "5.2", 0, 0, 0},
    {9380, FieldDouble, "F_R_ACID_PCT", "88", 0, 0, 0},
    {9456, FieldString, "F_R_FERMENTER", "", 0, 0, 0},
    {9379, FieldInt, "F_R_ACID", "0", 0, 0, C},
    {7276, FieldDouble, "F_R_RUNOFF_PH", "6", 0, 0, W},
    {9145, FieldInt, "F_R_RUNOFF_PH_SET", "0", 0, 0, B},
    {8058, FieldDouble, "F_R_RUNNING_GRAV", "1.01", 3, 7515, W},
    {9146, FieldInt, "F_R_RUNNING_GRAV_SET", "0", 0, 0, B},
    {9187, FieldDouble, "F_R_STARTER_GRAV", "1.036", 3, 7515, 0},
    {9981, FieldDouble, "F_R_STARTER_GRAV2", "1.036", 3, 7515, 0},
    {8852, FieldInt, "F_R_STEEP_TIME", "30", 0, 0, 0},
    {8851, FieldDouble, "F_R_STEEP_TEMP", "155", 2, 7516, 0},
    {8594, FieldInt, "F_R_STARTER_IN_VOL", "0", 0, 0, B},
    {8297, FieldDouble, "F_R_VERSION", "1", 0, 0, 0},
    {8154, FieldDouble, "F_R_STARTER_SIZE", "0", 39, 8599, 0},
    {8155, FieldInt, "F_R_STIR_PLATE", "0", 0, 0, B},
    {9978, FieldDouble, "F_R_STARTER_SIZE2", "0", 39, 8599, 0},
    {9977, FieldInt, "F_R_STARTER_STEP2", "0", 0, 0, B},
    {7264, FieldDouble, "F_R_SCALE_BATCH", "640", 39, 7518, Sys},
    {7265, FieldDouble, "F_R_SCALE_BOIL", "640", 39, 7518, Sys},
    {7266, FieldDouble, "F_R_SCALE_EFF", "72", 0, 0, Sys},
    {7258, FieldDouble, "F_R_TARGET_IBU", "20", 0, 0, 0},
    {7260, FieldDouble, "F_R_TARGET_COLOR", "10", 29, 7530, 0},
    {8534, FieldString, "F_R_COLOR_ADJ_TEXT", "", 0, 0, 0},
    {7262, FieldDouble, "F_R_TARGET_OG", "1.05", 3, 7515, 0},
    {8475, FieldInt, "F_R_KEEP_IBU", "1", 0, 0, B},
    {9709, FieldInt, "F_R_AGENTS_SET", "0", 0, 0, B},
    {9695, FieldInt, "F_R_IGNORE_AGENTS", "0", 0, 0, B},
    {9998, FieldInt, "F_R_SALTS_TO_BOIL", "0", 0, 0, B},
    {9999, FieldText, "F_R_WATER_PROFILE", "", 0, 0, Sys},
    {9746, FieldInt, "F_R_NO_SIXTH_SALT", "0", 0, 0, B},
    {9727, FieldDouble, "F_R_TARGET_CA", "0", 0, 0, 0},
    {9728, FieldDouble, "F_R_TARGET_MG", "0", 0, 0, 0},
    {9729, FieldDouble, "F_R_TARGET_NA", "0", 0, 0, 0},
    {9730, FieldDouble, "F_R_TARGET_SO4", "0", 0, 0, 0},
    {9731, FieldDouble, "F_R_TARGET_CL", "0", 0, 0, 0},
    {9732, FieldDouble, "F_R_TARGET_HCO3", "0", 0, 0, 0},
    {10058, FieldText, "F_R_READINGS_LINK", "", 0, 0, 0},
    {10059, FieldInt, "F_R_READINGS_MINUTES", "120", 0, 0, 0},
    {10069, FieldInt, "F_R_TILT_COLOR", "0", 0, 0, C},
    {10128, FieldInt, "F_R_READINGS_CELSIUS", "0", 0, 0, B},
    {9634, FieldInt, "F_R_MEAD_METHOD", "0", 0, 0, C},
    {9640, FieldInt, "F_MT_YEAST_FACTOR", "0", 0, 0, C},
    {9661, FieldDouble, "F_R_FINAL_PH", "3.4", 0, 0, 0},
    {9663, FieldDouble, "F_R_FREE_SO2", "0", 0, 0, 0},
    {9664, FieldDouble, "F_R_SO2_TARGET", "30", 0, 0, 0},
};

// Computed fields, in declaration order; numbers and dates are system fields.
const std::vector<FieldRow> kComputedRows = {
    {8818, FieldString, "mash_steps_html", "", 0, 0, Comp},
    {8827, FieldString, "boil_steps_html", "", 0, 0, Comp},
    {9788, FieldString, "DispColor", "", 0, 0, Comp},
    {9787, FieldDouble, "F_R_SWATCH_SRM", "", 0, 0, Comp | Sys},
    {9011, FieldString, "glass", "", 0, 0, Comp},
    {9381, FieldString, "Mash Acid", "", 0, 0, Comp},
    {9382, FieldString, "Sparge Acid", "", 0, 0, Comp},
    {9440, FieldString, "Sparge Acid Add", "", 0, 0, Comp},
    {9441, FieldString, "Mash Acid Add", "", 0, 0, Comp},
    {8532, FieldString, "color_adj_range", "", 0, 0, Comp},
    {9558, FieldInt, "has_boil_ing", "", 0, 0, Comp | Sys},
    {9559, FieldInt, "has_steep_ing", "", 0, 0, Comp | Sys},
    {8543, FieldString, "TipText", "", 0, 0, Comp},
    {7304, FieldDouble, "F_R_BOTTLING_VOL", "", 39, 7518, Comp | Sys | W},
    {9367, FieldDouble, "F_R_GRIST_PH", "", 0, 0, Comp | Sys},
    {9368, FieldDouble, "F_R_RA", "", 0, 0, Comp | Sys},
    {9436, FieldDouble, "F_R_WATER_PH", "", 0, 0, Comp | Sys},
    {9369, FieldDouble, "F_R_EST_MASH_PH", "", 0, 0, Comp | Sys},
    {9717, FieldDouble, "F_R_ADJ_MASH_PH", "", 0, 0, Comp | Sys},
    {9376, FieldString, "WaterName", "", 0, 0, Comp},
    {10169, FieldDouble, "F_R_DIASTATIC", "", 0, 0, Comp | Sys},
    {9696, FieldString, "BaseWaterProfile", "", 0, 0, Comp},
    {9697, FieldString, "WaterProfile", "", 0, 0, Comp},
    {9962, FieldString, "SpargeProfile", "", 0, 0, Comp},
    {9683, FieldDouble, "F_R_BASE_CA", "", 0, 0, Comp | Sys},
    {9684, FieldDouble, "F_R_BASE_MG", "", 0, 0, Comp | Sys},
    {9685, FieldDouble, "F_R_BASE_NA", "", 0, 0, Comp | Sys},
    {9686, FieldDouble, "F_R_BASE_SO4", "", 0, 0, Comp | Sys},
    {9687, FieldDouble, "F_R_BASE_CL", "", 0, 0, Comp | Sys},
    {9688, FieldDouble, "F_R_BASE_HCO3", "", 0, 0, Comp | Sys},
    {9733, FieldString, "BestWaterAdds", "", 0, 0, Comp},
    {9963, FieldString, "BestSpargeAdds", "", 0, 0, Comp},
    {9734, FieldString, "FitWaterProfile", "", 0, 0, Comp},
    {9701, FieldDouble, "F_R_ALKALINITY", "", 0, 0, Comp | Sys},
    {9702, FieldDouble, "F_R_HARDNESS", "", 0, 0, Comp | Sys},
    {9703, FieldDouble, "F_R_SO4_CL", "", 0, 0, Comp | Sys},
    {9705, FieldString, "Sulfate Balance", "", 0, 0, Comp},
    {9704, FieldString, "Water Colour Range", "", 0, 0, Comp},
    {9689, FieldDouble, "F_R_W_CA", "", 0, 0, Comp | Sys},
    {9690, FieldDouble, "F_R_W_MG", "", 0, 0, Comp | Sys},
    {9691, FieldDouble, "F_R_W_NA", "", 0, 0, Comp | Sys},
    {9692, FieldDouble, "F_R_W_SO4", "", 0, 0, Comp | Sys},
    {9693, FieldDouble, "F_R_W_CL", "", 0, 0, Comp | Sys},
    {9694, FieldDouble, "F_R_W_HCO3", "", 0, 0, Comp | Sys},
    {8055, FieldDouble, "F_R_TUN_VOL_NEEDED", "", 39, 7518, Comp | Sys | W},
    {7330, FieldInt, "fermentation_stages", "", 0, 0, Comp | Sys},
    {7337, FieldDouble, "priming_sugar_equiv", "", 0, 0, Comp | Sys},
    {7338, FieldDouble, "keg_priming_factor", "", 0, 0, Comp | Sys},
    {7340, FieldString, "carbonation_used", "", 0, 0, Comp},
    {9156, FieldString, "carbonation_actual", "", 0, 0, Comp},
    {7339, FieldString, "forced_carbonation", "", 0, 0, Comp},
    {7673, FieldString, "rgb_color", "", 0, 0, Comp},
    {8202, FieldString, "sparge_steps", "", 0, 0, Comp},
    {8498, FieldString, "ibu_method", "", 0, 0, Comp},
    {9460, FieldInt, "print_scale", "", 0, 0, Comp | Sys},
    {8440, FieldString, "primary_step", "", 0, 0, Comp},
    {8441, FieldString, "secondary_step", "", 0, 0, Comp},
    {8442, FieldString, "tertiary_step", "", 0, 0, Comp},
    {10007, FieldString, "bulk_age_step", "", 0, 0, Comp},
    {8209, FieldDouble, "real_extract", "", 0, 0, Comp | Sys | W},
    {8210, FieldDouble, "apparent_attenuation", "", 0, 0, Comp | Sys},
    {9446, FieldDouble, "est_apparent_attenuation", "", 0, 0, Comp | Sys},
    {8211, FieldDouble, "real_attenuation", "", 0, 0, Comp | Sys | W},
    {8195, FieldDouble, "grain_absorb", "", 39, 7518, Comp | Sys},
    {10135, FieldDouble, "sparge_absorb", "", 39, 7518, Comp | Sys},
    {8196, FieldDouble, "biab_mash_vol", "", 39, 7518, Comp | Sys},
    {7952, FieldString, "club", "", 0, 0, Comp},
    {7951, FieldString, "address", "", 0, 0, Comp},
    {7954, FieldString, "phone", "", 0, 0, Comp},
    {7953, FieldString, "email", "", 0, 0, Comp},
    {8744, FieldString, "kwmx", "", 0, 0, Comp},
    {8803, FieldString, "yeast_name", "", 0, 0, Comp},
    {7170, FieldDouble, "F_RECALC", "", 0, 0, Comp | Sys},
    {7177, FieldDouble, "F_R_EST_COLOR", "", 29, 7530, Comp | Sys | W},
    {7180, FieldDouble, "F_R_EST_OG", "", 3, 7515, Comp | Sys | W},
    {9789, FieldDouble, "F_R_BREAK_THIRD", "", 3, 7515, Comp | Sys | W},
    {9790, FieldDouble, "F_R_BREAK_TWO_THIRDS", "", 3, 7515, Comp | Sys | W},
    {9791, FieldDouble, "F_R_BREAK_HALF", "", 3, 7515, Comp | Sys | W},
    {9188, FieldDouble, "F_R_STARTER_DME", "", 9, 7523, Comp | Sys | W},
    {9980, FieldDouble, "F_R_STARTER_DME2", "", 9, 7523, Comp | Sys | W},
    {9485, FieldInt, "batch_age", "", 0, 0, Comp | Sys | W},
    {7181, FieldDouble, "F_R_EST_FG", "", 3, 7515, Comp | Sys | W},
    {7274, FieldDouble, "F_R_SPARGE_VOL", "", 39, 7518, Comp | Sys | W},
    {7203, FieldDouble, "F_R_IBU", "", 0, 0, Comp | Sys | W},
    {9353, FieldDouble, "F_R_HOP_LBS_BBL", "", 0, 0, Comp | Sys},
    {8356, FieldDouble, "F_R_TOTAL_WATER", "", 39, 7518, Comp | Sys | W},
    {9674, FieldDouble, "F_R_WATER_ING_VOL", "", 39, 7518, Comp | Sys | W},
    {8357, FieldDouble, "F_R_MASH_WATER_AVAIL", "", 39, 7518, Comp | Sys | W},
    {8358, FieldDouble, "F_R_POST_BOIL_VOL", "", 39, 7518, Comp | Sys | W},
    {8048, FieldDouble, "F_R_IBU_TINSETH", "", 0, 0, Comp | Sys | W},
    {8049, FieldDouble, "F_R_IBU_RAGER", "", 0, 0, Comp | Sys | W},
    {8050, FieldDouble, "F_R_IBU_GARETZ", "", 0, 0, Comp | Sys | W},
    {7212, FieldDouble, "F_R_EST_ABV", "", 0, 0, Comp | Sys | W},
    {7216, FieldDouble, "F_R_EST_ABW", "", 0, 0, Comp | Sys | W},
    {7209, FieldDouble, "F_R_EST_CALORIES", "", 0, 0, Comp | Sys | W},
    {7210, FieldDouble, "F_R_CALORIES", "", 0, 0, Comp | Sys | W},
    {7214, FieldDouble, "F_R_BU_GU", "", 0, 0, Comp | Sys},
    {7213, FieldDouble, "F_R_ABV", "", 0, 0, Comp | Sys | W},
    {7217, FieldDouble, "F_R_ABW", "", 0, 0, Comp | Sys | W},
    {7188, FieldDouble, "F_R_PRE_BOIL_OG", "", 3, 7515, Comp | Sys | W},
    {9320, FieldDouble, "F_R_POST_MASH_OG", "", 3, 7515, Comp | Sys | W},
    {7215, FieldDouble, "F_R_AAU", "", 0, 0, Comp | Sys},
    {7283, FieldDouble, "F_R_EST_MASH_EFF", "", 0, 0, Comp | Sys | W},
    {7284, FieldDouble, "F_R_MASH_EFF", "", 0, 0, Comp | Sys},
    {7288, FieldDouble, "F_R_ACTUAL_EFF", "", 0, 0, Comp | Sys | W},
    {7303, FieldString, "Carb Amount", "", 0, 0, Comp | W},
    {9157, FieldString, "Carb Actual Amt", "", 0, 0, Comp | W},
    {9551, FieldInt, "yeast_form", "", 0, 0, Comp | Sys},
    {8151, FieldDouble, "cells_needed", "", 0, 0, Comp | Sys | W},
    {8152, FieldDouble, "cells_no_starter", "", 0, 0, Comp | Sys | W},
    {8153, FieldDouble, "cells_with_starter", "", 0, 0, Comp | Sys | W},
    {9982, FieldDouble, "sec_cells_starter", "", 0, 0, Comp | Sys | W},
    {8156, FieldDouble, "F_R_PACKS", "", 0, 0, Comp | Sys},
    {8157, FieldDouble, "F_R_PACKS_STARTER", "", 0, 0, Comp | Sys},
    {8158, FieldDouble, "F_R_DRY_PACKS", "", 0, 0, Comp | Sys},
    {9555, FieldDouble, "F_R_DRY_YEAST5", "", 0, 0, Comp | Sys},
    {9554, FieldDouble, "F_R_GOFERM", "", 0, 0, Comp | Sys},
    {9635, FieldDouble, "F_R_TOT_FERMO", "", 0, 0, Comp | Sys},
    {9636, FieldDouble, "F_R_TOT_FERMK", "", 0, 0, Comp | Sys},
    {9637, FieldDouble, "F_R_FERMO", "", 0, 0, Comp | Sys},
    {9638, FieldDouble, "F_R_FERMK", "", 0, 0, Comp | Sys},
    {9647, FieldDouble, "F_R_PCT_HONEY", "", 0, 0, Comp | Sys},
    {9639, FieldString, "Nutrients", "", 0, 0, Comp},
    {9662, FieldDouble, "F_R_REC_SO2", "", 0, 0, Comp | Sys},
    {9665, FieldDouble, "F_R_SO2_GRAMS", "", 0, 0, Comp | Sys},
    {9666, FieldDouble, "F_R_SORBATE", "", 0, 0, Comp | Sys},
    {8159, FieldDouble, "F_R_YEAST_HYDRATE", "", 39, 7534, Comp | Sys | W},
    {9435, FieldDouble, "F_R_YEAST_GRAMS", "", 10, 0, Comp | Sys | W},
    {8160, FieldDouble, "recommended_starter_size", "", 39, 8599, Comp | Sys | W},
    {9985, FieldDouble, "rec_start1", "", 39, 8599, Comp | Sys | W},
    {9986, FieldDouble, "rec_start2", "", 39, 8599, Comp | Sys | W},
    {8161, FieldString, "yeast_starter", "", 0, 0, Comp},
    {8162, FieldInt, "Beer Type", "", 0, 0, Comp | Sys},
    {8163, FieldDouble, "yeast_innoculation", "", 0, 0, Comp | Sys | W},
    {9983, FieldDouble, "sec_yeast_innoculation", "", 0, 0, Comp | Sys | W},
    {7358, FieldDate, "F_R_SECONDARY_DATE", "", 0, 0, Comp | Sys},
    {7359, FieldDate, "F_R_TERTIARY_DATE", "", 0, 0, Comp | Sys},
    {10002, FieldDate, "F_R_BULK_DATE", "", 0, 0, Comp | Sys},
    {7360, FieldDate, "F_R_BOTTLING_DATE", "", 0, 0, Comp | Sys},
    {7361, FieldDate, "F_R_END_DATE", "", 0, 0, Comp | Sys},
    {7200, FieldDouble, "F_R_GRAIN_WT", "", 9, 7517, Comp | Sys | W},
    {7201, FieldDouble, "F_R_HOPS_WT", "", 9, 7523, Comp | Sys | W},
    {7202, FieldDouble, "F_R_COST", "", 0, 0, Comp | Sys | W},
    {10243, FieldDouble, "F_R_UK_ABV", "", 0, 0, Comp | Sys},
    {9524, FieldDouble, "F_R_STEEP_GRAIN_WT", "", 9, 7517, Comp | Sys | W},
    {9526, FieldDouble, "F_R_BOIL_FERM_WT", "", 9, 7517, Comp | Sys | W},
    {9525, FieldDouble, "F_R_STEEP_GRAIN_VOL", "", 39, 7518, Comp | Sys | W},
    {9527, FieldDouble, "F_R_BOIL_FERM_VOL", "", 39, 7518, Comp | Sys | W},
    {9529, FieldDouble, "F_R_BOIL_WATER_ADD", "", 39, 7518, Comp | Sys | W},
    {9530, FieldDouble, "F_R_STEEP_VOL", "", 39, 7518, Comp | Sys | W},
    {9534, FieldDouble, "F_R_PRIMARY_FERM_WT", "", 9, 7517, Comp | Sys | W},
    {9535, FieldDouble, "F_R_PRIMARY_FERM_VOL", "", 39, 7518, Comp | Sys | W},
    {9536, FieldDouble, "F_R_PRIMARY_WATER_ADD", "", 39, 7518, Comp | Sys | W},
    {9537, FieldDouble, "F_R_SECONDARY_FERM_WT", "", 9, 7517, Comp | Sys | W},
    {9538, FieldDouble, "F_R_SECONDARY_FERM_VOL", "", 39, 7518, Comp | Sys | W},
};

// Fields read through links: id, link, target field, name, flags added to the target's.
struct IndirectRow {
    // The link is a field of the recipe, while the target is a field of the type that link points
    // at. For example, 7195 goes through link 7179, which leads to type 7430, and reads field 7100
    // there.
    int id, link, target;
    const char* name;
    // Combined with the target's flags by OR, so a row can add a flag such as Sys or W but can't
    // take one away. Rows that leave it out keep the target's flags as they are.
    BFieldFlags extraFlags = 0;
};
// Six links are used here: 7179, 7184, 7185, 7268, 7301 and 7318. Each needs a linked type,
// because ExpectedRows follows it without a check; a row through a new link should also get an
// entry in the links test. The link fields 7182 and 9357 don't appear, since they hold tables of
// items and not one linked record.
const std::vector<IndirectRow> kIndirectRows = {
    {7195, 7179, 7100, "F_R_BATCH_SIZE"}, {7219, 7179, 7086, "F_R_EQUIP_NAME"},
    {8431, 7179, 8430, "F_R_ADJ_DEADSPACE"}, {7658, 7184, 7156, "F_R_MASH_NOTES"},
    {8205, 7184, 7152, "F_R_BATCH_SPARGE"}, {9373, 7184, 9372, "F_R_MASH_THICKNESS"},
    {9800, 7179, 9798, "F_R_ALTITUDE"}, {10020, 7179, 10019, "F_R_ACID_MODEL"},
    {8059, 7184, 7149, "F_R_MASH_STEPS"}, {7196, 7179, 7103, "F_R_EFFICIENCY"},
    {7197, 7179, 7092, "F_R_BOIL_SIZE"}, {7198, 7179, 7093, "F_R_CALC_BOIL"},
    {7199, 7179, 7095, "F_R_BOIL_TIME"}, {7277, 7179, 7113, "F_R_TOP_UP_KETTLE"},
    {7278, 7179, 7090, "F_R_TUN_DEADSPACE"}, {9299, 7179, 9297, "F_R_MASH_ADDITION"},
    {7279, 7179, 8576, "F_R_BOIL_OFF"}, {7280, 7179, 8191, "F_R_EVAP_RATE"},
    {7282, 7179, 7099, "F_R_COOL_LOSS"}, {7281, 7179, 7098, "F_R_COOL_PCT"},
    {7285, 7179, 7097, "F_R_TRUB_LOSS"}, {7286, 7179, 7091, "F_R_TOP_UP"},
    {8056, 7179, 7087, "F_R_TUN_VOL"}, {8067, 7179, 7088, "F_R_TUN_MASS"},
    {8068, 7179, 7089, "F_R_TUN_HC"}, {8355, 7179, 7101, "F_R_FERM_LOSS"},
    {7218, 7185, 7051, "F_R_STYLE_NAME"}, {8454, 7185, 7242, "F_R_STYLE_CAT"},
    {8458, 7185, 7054, "F_R_STYLE_NUMBER"}, {8459, 7185, 7055, "F_R_STYLE_LETTER"},
    {8511, 7185, 7053, "F_R_STYLE_GUIDE"}, {7220, 7184, 7143, "F_R_MASH_NAME"},
    {7302, 7301, 7295, "F_R_CARB_NAME"}, {7319, 7318, 7306, "F_R_AGE_NAME"},
    {7269, 7268, 6873, "F_R_CONVERT_GRAIN_NAME", Sys}, {7204, 7185, 7074, "F_R_OG_RANGE", Sys},
    {7205, 7185, 7075, "F_R_FG_RANGE", Sys}, {7206, 7185, 7078, "F_R_COLOR_RANGE", Sys},
    {7208, 7185, 7076, "F_R_IBU_RANGE", Sys}, {7211, 7185, 7079, "F_R_ABV_RANGE", Sys},
    {7207, 7185, 7077, "F_R_CARB_RANGE", Sys}, {7255, 7185, 7069, "F_R_STYLE_DESC"},
    {7256, 7185, 7071, "F_R_STYLE_INGREDIENTS"}, {7652, 7184, 7146, "F_R_GRAIN_TEMP", W},
    {7653, 7184, 7151, "F_R_SPARGE_TEMP", W}, {7656, 7184, 7148, "F_R_TUN_TEMP", W},
    {8057, 7184, 7147, "F_R_BOIL_TEMP", W}, {7654, 7184, 7157, "F_R_EQUIP_ADJUST"},
    {7272, 7184, 7145, "F_R_MASH_GRAIN_WT"}, {7273, 7184, 7271, "F_R_MASH_WATER"},
    {8197, 7184, 8192, "F_R_BIAB"}, {7223, 7185, 7063, "F_R_CARB_MIN"},
    {7224, 7185, 7064, "F_R_CARB_MAX"}, {7229, 7185, 7057, "F_R_OG_MIN"},
    {7230, 7185, 7058, "F_R_OG_MAX"}, {7231, 7185, 7061, "F_R_IBU_MIN"},
    {7232, 7185, 7062, "F_R_IBU_MAX"}, {7233, 7185, 7065, "F_R_COLOR_MIN"},
    {7234, 7185, 7066, "F_R_COLOR_MAX"}, {8040, 7185, 7067, "F_R_ABV_MIN"},
    {8041, 7185, 7068, "F_R_ABV_MAX"}, {7320, 7318, 7308, "F_R_PRIMARY_AGE"},
    {7321, 7318, 7310, "F_R_SECONDARY_AGE"}, {7322, 7318, 7312, "F_R_TERTIARY_AGE"},
    {10004, 7318, 9565, "F_R_BULK_AGE"}, {7323, 7318, 7309, "F_R_PRIMARY_TEMP"},
    {8488, 7318, 8485, "F_R_PRIMARY_END"}, {7324, 7318, 7311, "F_R_SECONDARY_TEMP"},
    {8489, 7318, 8486, "F_R_SECONDARY_END"}, {7325, 7318, 7313, "F_R_TERTIARY_TEMP"},
    {8490, 7318, 8487, "F_R_TERTIARY_END"}, {10005, 7318, 9566, "F_R_BULK_TEMP"},
    {10006, 7318, 9567, "F_R_BULK_END"}, {7326, 7318, 7314, "F_R_AGE"},
    {7327, 7318, 7315, "F_R_AGE_TEMP"}, {7328, 7318, 7316, "F_R_AGE_END"},
    {7329, 7318, 7307, "F_R_FERM_TYPE"}, {7331, 7318, 7317, "F_R_AGE_NOTES"},
    {7332, 7301, 7296, "F_R_CARB_TEMP"}, {7333, 7301, 7297, "F_R_CARB_TYPE"},
    {7334, 7301, 7298, "F_R_CARB_RATE"}, {7335, 7301, 7299, "F_R_CARB_NOTES"},
    {7336, 7301, 7300, "F_R_PRIMING_SUGAR"},
};

// Aliases: id, name, source, flags, fixed unit (0: the source's display unit).
struct AliasRow {
    int id;
    const char* name;
    // Must be the id of a stored, indirect or computed row. ExpectedRows collects the sources
    // before it adds the first alias, so an alias of an alias would find nothing but an empty row.
    int source;
    // These are the alias's own flags and are not inherited from the source. That is why 8593
    // spells out Sys and W although its source 7283 has both.
    BFieldFlags flags;
    // A fixed unit also clears the expected unit option, because the user's choice no longer
    // matters. The stored unit still comes from the source: 8035 shows Plato but keeps stored unit
    // 3 of field 7180.
    int unit;
};
// The 54 aliases share 24 sources; field 7182 alone stands behind many of them, among them hops,
// miscs and yeasts. A source may itself be an indirect field, as with 7291, which goes to 7195 and
// from there through link 7179.
const std::vector<AliasRow> kAliasRows = {
    {9712, "MiscIng", 7182, 0, 0}, {8593, "dup_mash_efficiency", 7283, Sys | W, 0},
    {7289, "batch_size", 7195, Sys, Unit::L}, {7290, "boil_size", 7197, Sys, Unit::L},
    {7291, "display_batch_size", 7195, W, 0}, {7292, "display_boil_size", 7197, W, 0},
    {7293, "display_og", 7186, W, 0}, {7294, "display_fg", 7187, W, 0},
    {7341, "display_primary_temp", 7323, W, 0}, {7342, "display_secondary_temp", 7324, W, 0},
    {7343, "display_tertiary_temp", 7325, W, 0}, {10009, "display_bulk_age_temp", 10005, W, 0},
    {8491, "display_primary_end_temp", 8488, W, 0}, {8492, "display_secondary_end_temp", 8489, W, 0},
    {8493, "display_tertiary_end_temp", 8490, W, 0}, {10010, "display_bulk_age_end_temp", 10006, W, 0},
    {7344, "display_age_temp", 7327, W, 0}, {7345, "display_carb_temp", 7332, W, 0},
    {7657, "display_carb", 7194, W, 0}, {10172, "color_srm", 7177, Sys, Unit::SRM},
    {8035, "est_og_plato", 7180, Sys | W, Unit::Plato}, {8036, "est_fg_plato", 7181, Sys | W, Unit::Plato},
    {8037, "og_plato", 7186, Sys | W, Unit::Plato}, {8038, "fg_plato", 7187, Sys | W, Unit::Plato},
    {8637, "primary_temp", 7323, 0, Unit::C}, {8641, "primary_end_temp", 8488, 0, Unit::C},
    {8638, "secondary_temp", 7324, 0, Unit::C}, {8642, "secondary_end_temp", 8489, 0, Unit::C},
    {8639, "tertiary_temp", 7325, 0, Unit::C}, {8640, "tertiary_end_temp", 8490, 0, Unit::C},
    {8643, "age_temp", 7327, 0, Unit::C}, {8644, "age_end_temp", 7328, 0, Unit::C},
    {8645, "carbonation_temp", 7332, 0, Unit::C}, {7642, "hops", 7182, 0, 0},
    {7646, "miscs", 7182, 0, 0}, {7645, "fermentables", 7182, 0, 0},
    {7647, "waters", 7182, 0, 0}, {7648, "yeasts", 7182, 0, 0},
    {7650, "equipment", 7219, 0, 0}, {7649, "style", 7218, 0, 0},
    {7651, "mash", 7220, 0, 0}, {7672, "mash_steps", 7220, 0, 0},
    {7674, "color_swatch", 7177, 0, 0}, {7661, "mash_ingredients", 7182, 0, 0},
    {10138, "sparge_ingredients", 7182, 0, 0}, {7662, "steep_ingredients", 7182, 0, 0},
    {7663, "boil_ingredients", 7182, 0, 0}, {7664, "steep_hops", 7182, 0, 0},
    {7665, "primary_ingredients", 7182, 0, 0}, {7666, "secondary_ingredients", 7182, 0, 0},
    {7667, "bottling_ingredients", 7182, 0, 0}, {7669, "ferment_ingredients", 7182, 0, 0},
    {7668, "water_prep", 7182, 0, 0}, {8204, "first_wort_hops", 7182, 0, 0},
};

// Builds the expected recipe rows for the tests below. GoogleTest makes a new fixture object for
// each test, so the texts kept in it start out empty every time and live until that test ends.
class RecipeFieldTable : public RecipeTypesTest {
protected:
    // Needs the recipe type to be registered in db already, because the result of the search is
    // dereferenced at once.
    const BSchema& Recipe() { return *db.FindSchema(RecipeField::TypeId); }

    // The whole table: stored, indirect, computed, then aliases. An indirect field takes its
    // kind, default and units from its target; an alias from its source; a source of an alias
    // carries the has-alias flag.
    std::vector<FieldRow> ExpectedRows() {
        // A set, because several aliases name the same source and the flag is needed once per
        // source.
        std::set<int> aliasSources;
        for (const AliasRow& a : kAliasRows) aliasSources.insert(a.source);
        // A copy, since the last loop changes flags in the rows and the constant tables must stay
        // as written.
        std::vector<FieldRow> rows = kStoredRows;
        // The rows keep plain pointers into these strings. Without room for all 83 up front,
        // growing the vector would move the strings, and a short text kept inside the string
        // object would leave its row with a dangling pointer. For the same reason call this method
        // once per test: a second call adds to the same vector beyond the reserved room.
        m_defaults.reserve(kIndirectRows.size());
        for (const IndirectRow& i : kIndirectRows) {
            // Goes from the link field to its linked type, looks that type up in db by id and
            // takes the target field there. The expectation therefore follows the linked type: if
            // the default of 7100 changes there, the row for 7195 changes with it, and the test
            // still checks that both agree.
            const BField& target = *db.FindSchema(Recipe().FieldById(i.link)->linkedType->GetId())->FieldById(i.target);
            // The row holds only a pointer to its default text, so the text has to be kept
            // somewhere that outlives this loop and the method.
            m_defaults.push_back(testsupport::DefaultText(target).ToStdString());
            // Only the id, the name and the extra flags come from the hand-written row. For 7269
            // that means the kind, default and units of field 6873, with Sys added to its flags.
            rows.push_back({i.id, target.type, i.name, m_defaults.back().c_str(), target.storedUnit,
                            target.unitOption, target.flags | i.extraFlags});
        }
        // Has to come before the map is filled, because some aliases have computed sources, such
        // as 7177, 7180 and 7283.
        rows.insert(rows.end(), kComputedRows.begin(), kComputedRows.end());
        std::map<int, FieldRow> byId;
        // Holds copies and not pointers into rows, because the next loop appends to rows and may
        // move its elements.
        for (const FieldRow& r : rows) byId[r.id] = r;
        for (const AliasRow& a : kAliasRows) {
            // The index operator would quietly insert an empty row for an unknown source id, so a
            // mistyped source shows up later as a mismatch and not as an error here.
            const FieldRow& source = byId[a.source];
            // An alias is not computed itself: a computed number's alias shows the default 0.
            const bool computedNumber = (source.flags & Comp) && source.type != FieldString;
            // Two examples. Alias 8035 of computed number 7180 gets default 0, stored unit 3, no
            // unit option because Plato is fixed, and the flags Sys, W and Al. Alias 7291 of 7195
            // has no fixed unit, so it keeps the default and the unit option of its source and
            // gets the flags W and Al.
            rows.push_back({a.id, source.type, a.name, computedNumber ? "0" : source.defaultValue, source.storedUnit,
                            a.unit ? 0 : source.unitOption, a.flags | Al});
        }
        // Comes last so that it reaches stored, indirect and computed sources alike. The aliases
        // pass through it too but stay unchanged, as none of them is a source.
        for (FieldRow& r : rows)
            if (aliasSources.count(r.id)) r.flags |= FieldHasAlias;
        return rows;
    }

    // Owns the default texts that the indirect rows point to, and also the aliases made from those
    // rows. It is a member and not a local variable so that the rows can still be read after
    // ExpectedRows has returned.
    std::vector<std::string> m_defaults;
};

// Compares the registered recipe with the full expected table in one go.
TEST_F(RecipeFieldTable, EveryFieldAsDeclared) {
    const std::vector<FieldRow> rows = ExpectedRows();
    // The sum of the four tables: 96 stored, 83 indirect, 155 computed and 54 alias rows. It
    // guards the tables themselves, so a row lost or doubled while editing stops the test before
    // the comparison. Change the number together with the tables.
    ASSERT_EQ(rows.size(), 388u);
    // The differences are joined to one text and compared with an empty one, so a failure prints
    // all the lines together and not just the first.
    EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(Recipe(), rows)), "");
    // Also requires that no assertion was recorded while the type was looked up and compared; a
    // matching table alone is not enough.
    EXPECT_EQ(JoinedLines(testsupport::Failures().assertions), "");
}

// Checks the ids behind links, indirect fields and aliases directly. The table comparison takes
// the values of an indirect row from its target, so a field wired to another target with the same
// kind, default, units and flags could look right there.
TEST_F(RecipeFieldTable, LinksIndirectTargetsAndAliasSources) {
    const BSchema& s = Recipe();
    // Pairs of link field and expected type id, one for each of the six links that the indirect
    // rows go through.
    const std::pair<int, int> links[] = {{7179, 7430}, {7185, 7428}, {7184, 7434},
                                         {7268, 7406}, {7301, 7478}, {7318, 7482}};
    for (auto [link, type] : links) {
        // ASSERT and not EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(s.FieldById(link)->linkedType, nullptr) << link;
        EXPECT_EQ(s.FieldById(link)->linkedType->GetId(), type) << link;
    }
    EXPECT_EQ(s.FieldById(7182)->defaultInt, 7405);  // the ingredient table's item type
    // The items of this table have type 9361, whose own fields are checked in CompanionTypes.
    EXPECT_EQ(s.FieldById(9357)->defaultInt, 9361);
    for (const IndirectRow& i : kIndirectRows) {
        EXPECT_EQ(s.FieldById(i.id)->indirectLinkId, i.link) << i.id;
        EXPECT_EQ(s.FieldById(i.id)->indirectTargetId, i.target) << i.id;
    }
    for (const AliasRow& a : kAliasRows) {
        EXPECT_EQ(s.FieldById(a.id)->aliasSourceId, a.source) << a.id;
        // Only a fixed unit is compared. With 0 the alias shows whatever unit its source shows, so
        // the table has no number to hold against it.
        if (a.unit) {
            EXPECT_EQ(s.FieldById(a.id)->unit, a.unit) << a.id;
        }
    }
}

// What the record writer writes, in its order.
TEST_F(RecipeFieldTable, WritingOrder) {
    // The same 96 ids in the same order as kStoredRows, but here the order itself is what counts.
    // A new stored field goes into both lists at the same place.
    const std::vector<int> order = {
        7174, 7175, 7176, 7178, 7356, 8900, 9516, 7287, 9149, 7305, 9153, 8806, 8815, 8855, 8856, 9749, 7257,
        7862, 7863, 7179, 7185, 7184, 7268, 7301, 7318, 7182, 9357, 7193, 7267, 7183, 7186, 9137, 7187, 9150,
        8129, 9151, 8130, 9152, 7189, 9147, 7221, 9148, 9321, 9322, 7190, 7191, 7192, 7194, 7275, 9144, 9378,
        9380, 9456, 9379, 7276, 9145, 8058, 9146, 9187, 9981, 8852, 8851, 8594, 8297, 8154, 8155, 9978, 9977,
        7264, 7265, 7266, 7258, 7260, 8534, 7262, 8475, 9709, 9695, 9998, 9999, 9746, 9727, 9728, 9729, 9730,
        9731, 9732, 10058, 10059, 10069, 10128, 9634, 9640, 9661, 9663, 9664};
    std::vector<int> written;
    // Starts behind the reserved fields, which are not the recipe's own, and leaves out the
    // virtual ones. As the result has to equal the list exactly, an indirect, computed or alias
    // field that stopped being virtual would show up here as an extra id.
    for (int i = BSchema::kReservedFieldCount; i < Recipe().GetFieldCount(); ++i)
        if (!Recipe().FieldAt(i)->IsVirtual()) written.push_back(Recipe().FieldAt(i)->id);
    EXPECT_EQ(written, order);
}

// Covers what the field table leaves out: the additional names a field can be found by, the link
// from a measured value to its flag, the button commands and the choice lists.
TEST_F(RecipeFieldTable, FurtherNamesOverridesAndButtons) {
    const BSchema& s = Recipe();
    // One field may have several names, as 7178 has date and primary_date, but a name leads to
    // just one field. Here batch_size must lead to the alias 7289 with its fixed unit, not to the
    // indirect field 7195 it is made from. The entry f_r_w_ca differs from the declared name only
    // in case and must be found as well.
    const std::pair<const char*, int> names[] = {
        {"name", 7174}, {"brewer", 7175}, {"asst_brewer", 7176}, {"date", 7178}, {"primary_date", 7178},
        {"measured_volume", 7287}, {"final_vol_measured", 7305}, {"ingredients", 7182}, {"type", 7193},
        {"og", 7186}, {"fg", 7187}, {"og_primary", 8129}, {"og_secondary", 8130}, {"boil_vol_measured", 7189},
        {"boil_grav_measured", 7221}, {"measured_mash_gravity", 9321}, {"mash_grav_measured", 9321},
        {"notes", 7190}, {"taste_rating", 7191}, {"taste_notes", 7192}, {"carbonation", 7194},
        {"mash_ph", 7275}, {"target_ph", 9378}, {"acid_concentration", 9380}, {"fermenter", 9456},
        {"acid", 9379}, {"runoff_ph", 7276}, {"running_gravity", 8058}, {"starter_gravity", 9187},
        {"grain_steep_time", 8852}, {"steep_time", 8852}, {"grain_steep_temp", 8851}, {"steep_temp", 8851},
        {"r_version", 8297}, {"starter_size", 8154}, {"stir_plate", 8155}, {"ignore_water_agents", 9695},
        {"water_profile", 9999}, {"mead_method", 9634}, {"yeast_factor", 9640}, {"final_ph", 9661},
        {"free_so2", 9663}, {"so2_target", 9664}, {"efficiency", 7196}, {"boil_time", 7199},
        {"altitude", 9800}, {"elevation", 9800}, {"adjust_mash_for_deadspace", 8431}, {"age", 7326},
        {"fermentation_type", 7329}, {"priming_sugar_name", 7336}, {"carbonation_type", 7333},
        {"display_color", 9788}, {"mash_acid", 9381}, {"f_r_w_ca", 9689}, {"number_fermentation_stages", 7330},
        {"re", 8209}, {"adf", 8210}, {"apparent_atten", 8210}, {"rdf", 8211}, {"est_color", 7177},
        {"grain_weight", 7200}, {"total_grains", 7200}, {"total_cost", 7202}, {"price", 7202},
        {"post_mash_og", 9320}, {"est_mash_gravity", 9320}, {"carbonation_press", 7303}, {"nutrients", 9639},
        {"yeast_starters", 8161}, {"boil_grain_vol", 9527}, {"batch_size", 7289}, {"hops", 7642}};
    for (auto [name, id] : names) {
        ASSERT_NE(s.FieldByName(name), nullptr) << name;
        EXPECT_EQ(s.FieldByName(name)->id, id) << name;
    }
    // Pairs a value with the flag field that goes with it, so 7186 names 9137. These twelve flags
    // are the same ones that the dialog field list leaves out in the template test, so a new pair
    // has to be added there too. Field 9709 also ends in _SET, but it belongs to no pair and stays
    // in the dialog list.
    const std::pair<int, int> overrides[] = {{7186, 9137}, {7187, 9150}, {8129, 9151}, {8130, 9152},
                                             {7189, 9147}, {7221, 9148}, {9321, 9322}, {7275, 9144},
                                             {7276, 9145}, {8058, 9146}, {7287, 9149}, {7305, 9153}};
    for (auto [field, flag] : overrides) EXPECT_EQ(s.FieldById(field)->overrideFieldId, flag) << field;
    struct Buttons {
        // The expected values of buttonCommand and buttonCommand2. A 0 as second is checked as
        // well, so a second command added to a field with one button fails the test.
        int field, first, second;
    };
    const Buttons buttons[] = {{7186, 9495, 0}, {7187, 9499, 0}, {7221, 9498, 0}, {9321, 9497, 0},
                               {7219, 7462, 8973}, {7218, 7461, 0}, {7220, 7463, 8974}, {7302, 7481, 8975},
                               {7319, 7484, 8976}, {7269, 7473, 0}};
    for (const Buttons& b : buttons) {
        EXPECT_EQ(s.FieldById(b.field)->buttonCommand, b.first) << b.field;
        EXPECT_EQ(s.FieldById(b.field)->buttonCommand2, b.second) << b.field;
    }
    // The whole vector is compared, so the order of the entries matters as much as their text. The
    // alternative texts are a separate list that has to be kept equal to this one.
    EXPECT_EQ(s.FieldById(7193)->choices,
              (std::vector<wxString>{"Extract", "Partial Mash", "All Grain", "Cider", "Mead", "Wine"}));
    EXPECT_EQ(s.FieldById(7193)->altChoices,
              (std::vector<wxString>{"Extract", "Partial Mash", "All Grain", "Cider", "Mead", "Wine"}));
    // For this and the next three fields only the number of choices is fixed; rewording an entry
    // doesn't fail the test, adding or dropping one does.
    EXPECT_EQ(s.FieldById(9379)->choices.size(), 4u);
    EXPECT_EQ(s.FieldById(10069)->choices.size(), 9u);
    EXPECT_EQ(s.FieldById(9634)->choices.size(), 2u);
    EXPECT_EQ(s.FieldById(9640)->choices.size(), 3u);
}

// Checks the settings of the type as a whole, where several members name a field by its id: 7193
// gives the subtype, 8543 the tip text and 8297 the version.
TEST_F(RecipeFieldTable, TypeSettingsMatchAndCompare) {
    const BSchema& s = Recipe();
    EXPECT_EQ(s.GetName(), "Recipe");
    // The name is given in capitals while the type is called Recipe, so the search has to ignore
    // case. Comparing addresses shows that it finds the same object and not a second type of that
    // name.
    EXPECT_EQ(db.FindSchemaByName("RECIPE"), &s);
    EXPECT_EQ(s.iconId, 7372);
    EXPECT_EQ(s.subtypeField, 7193);
    EXPECT_EQ(s.tipField, 8543);
    EXPECT_EQ(s.beforeWriteHook, nullptr);
    EXPECT_EQ(s.versionField, 8297);  // the shipped option keeps versions
    // Fields and weights belong together by position, 16 of each, so an entry must be added or
    // removed in both lists at once. 7175 is expected twice, with weight 1000 each time; sorting
    // the list or dropping repeated ids would break the pairing.
    EXPECT_EQ(s.matchFields, (std::vector<int>{7174, 7193, 7195, 7197, 7219, 7220, 7199, 7302, 7175, 7198, 7175,
                                               7177, 7190, 7186, 7187, 7189}));
    EXPECT_EQ(s.matchWeights, (std::vector<int>{256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000, 1000, 1000,
                                                1000, 1000, 1000, 1000, 1000, 1000}));
    // Equals the sum of the first six weights: 256000 + 128000 + 64000 + 32000 + 16000 + 8000. The
    // other ten add up to only 11000. Whoever changes one of the large weights has to look at this
    // threshold too.
    EXPECT_EQ(s.matchMinScore, 504000);
    std::vector<int> compare;
    s.GetCompareFields(compare);
    // Only the length and both ends of the list are spelled out, and the loop below makes sure
    // that each id is a field of the recipe. The length is an ASSERT because the next lines step
    // six entries forward and three back through the list.
    ASSERT_EQ(compare.size(), 245u);
    EXPECT_EQ(std::vector<int>(compare.begin(), compare.begin() + 6), (std::vector<int>{7219, 10020, 7195, 7218, 7220, 7196}));
    EXPECT_EQ(std::vector<int>(compare.end() - 3, compare.end()), (std::vector<int>{9749, 10169, 10243}));
    for (int id : compare) EXPECT_TRUE(s.HasField(id)) << id;
    // No generic ids for recipes.
    EXPECT_FALSE(s.HasField(7235));
}

// Checks one template's field list in detail and then shows that the others use the very same
// list, so they need no check of their own.
TEST_F(RecipeFieldTable, EighteenTemplatesShareTheFieldList) {
    const BSchema& s = Recipe();
    // Fields that must not be in the dialog list. They are of all kinds: stored ones such as the
    // image data, indirect, computed and alias fields.
    const int excluded[] = {
        8855, 8856, 9011, 7257, 7862, 7863, 7268, 7318, 9357, 8534, 9558, 9559, 8059, 8458, 8459, 7223, 7224,
        7328, 7673, 8498, 10135, 7952, 7951, 7954, 7953, 8744, 8803, 7170, 8162, 7289, 7290, 7291, 7292, 7293,
        7294, 10009, 8491, 8492, 8493, 10010, 10172, 8637, 8641, 8638, 8642, 8639, 8640, 8643, 8644, 8645, 7642,
        7646, 7645, 7647, 7648, 7650, 7649, 7651, 7672, 7674, 7661, 10138, 7662, 7663, 7664, 7665, 7666, 7667,
        7669, 7668, 8204};
    // Together with the twelve flags below this explains the list length: 388 fields less 71 and
    // less 12 leaves 305.
    ASSERT_EQ(std::size(excluded), 71u);
    const int overrideFlags[] = {9137, 9150, 9151, 9152, 9147, 9148, 9322, 9144, 9145, 9146, 9149, 9153};
    const SDialogTemplate* design = s.GetDialogTemplate(7443);
    ASSERT_NE(design, nullptr);
    std::vector<int> list;
    // The list is a plain array that ends with a 0, so 0 can't be used as a field id in it.
    for (const int* f = design->fieldList; *f; ++f) list.push_back(*f);
    ASSERT_EQ(list.size(), 305u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 8), (std::vector<int>{7179, 7219, 10020, 7195, 7184, 7185, 7218, 7220}));
    std::set<int> shown(list.begin(), list.end());
    // A set drops repeated ids, so the same size as the list proves that no field is listed twice.
    EXPECT_EQ(shown.size(), 305u);
    for (int i = BSchema::kReservedFieldCount; i < s.GetFieldCount(); ++i) {
        const int id = s.FieldAt(i)->id;
        const bool left = std::count(std::begin(excluded), std::end(excluded), id) ||
                          std::count(std::begin(overrideFlags), std::end(overrideFlags), id);
        // Works in both directions: a field left out must not be in the list, and any other must
        // be in it. A new recipe field therefore fails here until it is added either to the dialog
        // list or to the exclusions.
        EXPECT_EQ(shown.count(id) == 0, left) << id;
    }
    for (int id : {7372, 7443, 8054, 8811, 9974, 10053, 10092, 8359, 8222, 7475, 9140, 8168, 7468, 7472, 7470,
                   7469, 9736, 7471}) {
        ASSERT_NE(s.GetDialogTemplate(id), nullptr) << id;
        // Compares the addresses of the lists and not their contents. A template with its own copy
        // of the same ids would fail, since it could drift apart from the others later.
        EXPECT_EQ(s.GetDialogTemplate(id)->fieldList, design->fieldList) << id;
    }
}

// Checks the types that go with the recipe: the item type behind field 9357, a type with a single
// field, the two adjustment types, and the column sets that have no fields of their own.
TEST_F(RecipeFieldTable, CompanionTypes) {
    const std::vector<FieldRow> ageData = {
        {9354, FieldDate, "Date", "", 0, 0, FieldShowTime},
        {9355, FieldDouble, "F_AD_TEMP", "60", Unit::F, 7516, 0},
        {9356, FieldDouble, "F_AD_GRAVITY", "1.015", Unit::SG, 7515, 0},
        {9467, FieldInt, "F_AD_KIND", "0", 0, 0, C},
        {9533, FieldDouble, "F_AD_DAYS", "0", 0, 0, 0},
        {9472, FieldString, "GravityCol", "", 0, 0, Comp},
        {9471, FieldString, "TempCol", "", 0, 0, Comp},
    };
    EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(*db.FindSchema(9361), ageData)), "");
    EXPECT_EQ(db.FindSchema(9361)->FieldById(9356)->buttonCommand, 9500);
    EXPECT_EQ(db.FindSchema(9361)->FieldById(9467)->choices.size(), 3u);
    EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(*db.FindSchema(8031), {{8032, FieldInt, "F_CF_FIELD", "0", 0, 0, 0}})), "");

    // What differs between the two adjustment types. The rest of their layout is the same, so one
    // loop can build the expected rows for both.
    struct Adjust {
        int type;
        const char *name, *share;
        const char* shareUnits;
        // The unit option of the computed amounts only; the weight field 8074 has option 7517 in
        // both types.
        int amountOption;
        int rows, total;
        const char* totalName;
    };
    for (const Adjust& a : {Adjust{8071, "Ing", "Pct", "%", 7517, 8072, 8073, "Total%"},
                            Adjust{9392, "Hop", "Ibu", "IBUs", 7523, 9395, 9394, "TotalIBU"}}) {
        std::vector<FieldRow> rows;
        std::vector<std::string> names;
        // Needed for the same reason as in ExpectedRows: the rows point into these strings, so the
        // vector must not grow and move them.
        names.reserve(120);
        // The ids from 3700 to 3819 form 40 groups of three, and the remainder by 3 tells the
        // place in the group. As 3700 leaves 1, the first group of type 8071 is Ing3700, Pct3701
        // and Amt3702; for type 9392 it is Hop3700, Ibu3701 and Amt3702.
        for (int id = 3700; id < 3820; ++id)
            names.push_back(wxString::Format("%s%d", id % 3 == 1 ? a.name : id % 3 == 2 ? a.share : "Amt", id).ToStdString());
        // Here i is the position in names, always id less 3700. In each group the text and the
        // share are stored, with defaults of nothing and 1, while the amount is computed.
        for (int id = 3700, i = 0; id < 3820; ++id, ++i) {
            if (id % 3 == 1) rows.push_back({id, FieldText, names[i].c_str(), "", 0, 0, 0});
            if (id % 3 == 2) rows.push_back({id, FieldDouble, names[i].c_str(), "1", 0, 0, 0});
            if (id % 3 == 0) rows.push_back({id, FieldDouble, names[i].c_str(), "", Unit::Oz, a.amountOption, Comp | Sys});
        }
        rows.push_back({a.rows, FieldInt, a.type == 8071 ? "F_GA_ROWS" : "F_HA_ROWS", "1", 0, 0, 0});
        rows.push_back({a.total, FieldDouble, a.totalName, "", 0, 0, Comp | Sys});
        rows.push_back({8074, FieldDouble, "F_ADJ_WEIGHT", "1", Unit::Oz, 7517, 0});
        const BSchema& s = *db.FindSchema(a.type);
        EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(s, rows)), "") << a.type;
        // The units text is not part of a table row, so it is checked apart, on the first share
        // field as a sample.
        EXPECT_EQ(s.FieldById(3701)->unitsText, a.shareUnits);
        std::vector<int> list;
        for (const int* f = s.GetDialogTemplate(a.type)->fieldList; *f; ++f) list.push_back(*f);
        // The list must hold the 120 group fields and at least one more; otherwise the fixed
        // positions read below would lie outside it.
        ASSERT_GE(list.size(), 121u);
        EXPECT_EQ(list[0], 3700);
        EXPECT_EQ(list[119], 3819);
        // The lists end differently. Type 8071 shows its total and the weight 8074, while 9392
        // shows only its total, although it has the weight field too. The field with the number of
        // rows is in neither list.
        const std::vector<int> totals = a.type == 8071 ? std::vector<int>{8073, 8074} : std::vector<int>{9394};
        EXPECT_EQ(std::vector<int>(list.begin() + 120, list.end()), totals);
    }
    // Column sets without fields of their own, created before the recipe.
    std::vector<int> columns;
    // The same vector serves for all the calls that follow, so GetCompareFields has to replace its
    // contents and not add to them; the exact comparisons would fail otherwise.
    db.FindSchema(7488)->GetCompareFields(columns);
    EXPECT_EQ(columns, (std::vector<int>{7235, 7237, 7355, 7357, 8178, 8990, 8993, 8994, 8995}));
    db.FindSchema(9010)->GetCompareFields(columns);
    EXPECT_EQ(columns, (std::vector<int>{7238, 7237, 8179, 7357, 8175, 8990, 8993, 8994, 8995, 8410, 7239, 7240,
                                         8992, 9515}));
    db.FindSchema(9361)->GetCompareFields(columns);
    // In ascending order of id, unlike the order of the rows in ageData, where 9533 stands before
    // 9472 and 9471.
    EXPECT_EQ(columns, (std::vector<int>{9354, 9355, 9356, 9467, 9471, 9472, 9533}));
    db.FindSchema(8890)->GetCompareFields(columns);
    // One more than the 245 compare fields of the recipe. As with the recipe, the long list is
    // checked by its length and its ends.
    ASSERT_EQ(columns.size(), 246u);
    EXPECT_EQ(columns.front(), 7219);
    EXPECT_EQ(columns.back(), 8900);
    // These types hold nothing but the reserved fields, which is what makes them mere column sets.
    for (int type : {7488, 9010, 8890}) EXPECT_EQ(db.FindSchema(type)->GetFieldCount(), BSchema::kReservedFieldCount);
    // Both templates belong to type 9361, and one of them has the same id as the type. Their field
    // lists must match the compare list checked above, so a new field of this type goes into all
    // of them.
    for (int id : {9361, 9748}) {
        ASSERT_NE(db.FindSchema(9361)->GetDialogTemplate(id), nullptr) << id;
        std::vector<int> list;
        for (const int* f = db.FindSchema(9361)->GetDialogTemplate(id)->fieldList; *f; ++f) list.push_back(*f);
        EXPECT_EQ(list, (std::vector<int>{9354, 9355, 9356, 9467, 9471, 9472, 9533})) << id;
    }
}
}  // namespace
