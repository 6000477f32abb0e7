#pragma once
#include <span>

// The library's root tables, in the order the document creates them, which is also the order
// of loading, saving and autosave. Each is a table whose id and item type are the id.
struct RootTableRow {
    int id;
    const wchar_t* name;  // null: the table takes the Short Name of its id
    bool ownsItems;
    bool logged;
};

std::span<const RootTableRow> RootTableRows();

// The 25 calculator record types, in registration order; the Tools table (7380) holds one
// record of each, and a calculator's command id is its record type.
std::span<const int> ToolTypeIds();

constexpr int kToolsTable = 7380;
constexpr int kCloudTable = 8717;
constexpr int kCloudFolderTable = 9570;
constexpr int kRootTableGrowth = 16;
