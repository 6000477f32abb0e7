#pragma once
// The readers of a recipe reply's two parts: the summary block of the recipe's Cloud entry and
// the recipe itself as a table file. Replies come from outside: any bytes must read without
// harm, and a recipe part that cannot be read changes nothing.
class BData;
class CloudRequest;

// The summary block into the record: the cloud id line, then 25 fields (27 for search results)
// in their stored text form. Id 0 leaves the record alone; false when the reply ended before the
// block was complete (the fields read so far stay).
bool ReadSummaryBlock(CloudRequest& request, BData& record, bool extended);
// The rest of the reply as a table file into a temporary reading table, whose first recipe the
// recipe becomes; the table goes again. False, the recipe unchanged, when the table cannot be
// read or holds no recipe.
bool ReadReplyRecipe(CloudRequest& request, BData& recipe);
