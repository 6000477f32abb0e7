/*
 * Connects the recipe and mash writers to the document's XML output through plain functions that
 * hold no document and look it up on each call.
 */
#include "documents/DocumentHooks.h"

#include "brewing/MashSchema.h"
#include "corekit/data/BData.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeListWriters.h"

namespace {
void WriteTable(BStream& stream, int groupLabelId, BData& table) {
    if (KWDocument* document = KWDocument::Of(table)) document->WriteXmlTable(stream, groupLabelId, table);
}

void WriteRecord(BData& record, BStream& stream, bool withDeclaration) {
    if (KWDocument* document = KWDocument::Of(record)) document->WriteBeerXml(record, stream, withDeclaration);
}
}  // namespace

void AttachDocumentHooks() {
    // Recipes and mash steps share one table writer, so nested tables of both take the same path.
    SetRecipeTableWriter(WriteTable);
    SetRecipeRecordXmlWriter(WriteRecord);
    SetMashStepsTableWriter(WriteTable);
}
