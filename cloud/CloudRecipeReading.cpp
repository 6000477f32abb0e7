/*
 * Reads recipe data from a reply into records. Both functions move the request's reading position
 * forward, so OnGetRecipe must take the summary block before the recipe's table file.
 */
#include "cloud/CloudRecipeReading.h"

#include "cloud/CloudRequest.h"
#include "cloud/CloudSchemas.h"
#include "corekit/data/BData.h"
#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"

namespace {
// A reply's summary block: the cloud id line, then these fields in their stored text form.
constexpr int kSummaryFields[] = {7174, 8712, 7218, 7193, 7175, 8713, 7195, 7180, 7181, 7203, 7177, 7220, 8511,
                                  8454, 7319, 7219, 7302, 7196, 7197, 7199, 7191, 7212, 8714, 8716, 8784,
                                  // search results add their rating texts
                                  8916, 8917};
constexpr int kSummaryCount = 25;
constexpr int kExtendedSummaryCount = 27;
constexpr int kReadingTable = 4533;
constexpr int kReadingGrowth = 16;
}  // namespace

// False means the reply ran out of lines; fields read until then stay set. An id line that is 0 or
// no number gives true, with the record untouched and no further line read.
bool ReadSummaryBlock(CloudRequest& request, BData& record, bool extended) {
    wxString line;
    if (!request.ReadLine(line)) return false;
    long id = 0;
    if (!line.ToLong(&id) || id == 0) return true;
    record.SetInt(CloudField::ServerId, static_cast<int>(id));
    record.SetInt(CloudSchemaField::Seen, 1);
    const int count = extended ? kExtendedSummaryCount : kSummaryCount;
    for (int i = 0; i < count; ++i) {
        if (!request.ReadLine(line)) return false;
        record.FromString(kSummaryFields[i], line, TextStored);
    }
    return true;
}

// Reads into a temporary table and copies only its first record, so a failed or empty read leaves
// the caller's recipe as it was.
bool ReadReplyRecipe(CloudRequest& request, BData& recipe) {
    BDb* db = recipe.GetDb();
    BData table(db, db->NewTable(kReadingTable, RecipeField::TypeId, L"Recipe", true, kReadingGrowth));
    const bool read = request.ReadTable(table) && table.TableSize() > 0;
    if (read) recipe.CopyFromRecord(BData(db, table.TableGetAt(0)));
    table.Delete();
    return read;
}
