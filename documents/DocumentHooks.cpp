#include "documents/DocumentHooks.h"

#include "brewing/MashSchema.h"
#include "corekit/data/BData.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeListWriters.h"

namespace {
KWDocument* DocumentOf(const BData& record) {
    return record.GetDb() ? dynamic_cast<KWDocument*>(record.GetDb()->document) : nullptr;
}

void WriteTable(BStream& stream, int groupLabelId, BData& table) {
    if (KWDocument* document = DocumentOf(table)) document->WriteXmlTable(stream, groupLabelId, table);
}

void WriteRecord(BData& record, BStream& stream, bool withDeclaration) {
    if (KWDocument* document = DocumentOf(record)) document->WriteBeerXml(record, stream, withDeclaration);
}
}  // namespace

void AttachDocumentHooks() {
    SetRecipeTableWriter(WriteTable);
    SetRecipeRecordXmlWriter(WriteRecord);
    SetMashStepsTableWriter(WriteTable);
}
