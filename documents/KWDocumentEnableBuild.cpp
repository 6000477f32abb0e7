// The commands this build cannot carry out yet. Their layers come later: the calculators
// register their record types, the cloud layer attaches itself to the document. Until then the
// commands are disabled everywhere, as every menu, tree, ribbon and group asks UpdateCommandUI.
#include <algorithm>
#include <array>

#include "documents/KWDocument.h"
#include "documents/RootTables.h"

namespace {
// The cloud lists, the cloud client's commands and the exchange of library data.
constexpr std::array kCloudCommands = {3570, 8717, 8753, 8773, 8774, 8785, 8813, 8903, 9574, 10194, 10196};
// The version check and the add-on lists, fetched from the maker's server by the cloud layer.
constexpr std::array kServerCommands = {8336, 8344, 9862, 9863, 9864, 9865, 9866, 9867, 9868, 9869, 9870, 9871};

template <typename List>
bool Lists(const List& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool KWDocument::IsCommandOfThisBuild(int id) const {
    if (Lists(ToolTypeIds(), id)) return m_db.HasSchema(id);
    if (Lists(kCloudCommands, id) || Lists(kServerCommands, id)) return m_cloud != nullptr;
    return true;
}
