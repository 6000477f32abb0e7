// The record's icon lives with the image lists, in the window layer.
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/BResourceIcons.h"

int BData::GetIconIndex() const {
    if (!IsValid()) return -1;
    BData record = *this;
    const int iconId = m_schema->iconHook ? m_schema->iconHook(record) : m_schema->iconId;
    if (iconId < 0) return -1;
    return ResourceIcons().GetIconIndex(iconId);
}
