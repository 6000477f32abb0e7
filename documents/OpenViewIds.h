#pragma once
// The ids the dispatcher and the view openers share: placement options, commands that force a
// placement, and the command-button groups of the views they make.

namespace OpenViewId {
// Options of the open mode (0 same tab, 1 new tab, 2 own window).
constexpr int ListOption = 7548;
constexpr int ToolOption = 7549;
constexpr int LibraryEditorOption = 7550;
constexpr int RecipeEditorOption = 7551;
constexpr int FolderOption = 7562;
constexpr int PreviewZoomOption = 9459;

constexpr int OpenInOwnWindow = 7870;
constexpr int OpenInNewTab = 7871;
constexpr int OpenSelection = 7371;
constexpr int RecordView = 8948;
constexpr int SharedRecipeView = 8956;
constexpr int ArchivedRecipeView = 9960;
constexpr int NewFolder = 7456;
constexpr int EquipmentSetup = 9035;

// Command groups: an editor's in a frame of its own and in the notebook.
constexpr int EditorGroup = 8268;
constexpr int ToolGroup = 7380;
constexpr int RecipeEditorGroup = 7372;
constexpr int RecipeListGroup = 7945;
constexpr int CalendarGroup = 7501;
// Title groups.
constexpr int ListTitle = 7400;
constexpr int CloudListTitle = 8753;
constexpr int CloudSearchTitle = 8904;
constexpr int EditorTitle = 7393;
constexpr int RecipeEditorTitle = 8554;
constexpr int ToolTitle = 7388;
constexpr int CalendarTitle = 7509;
constexpr int RecordViewTitle = 8949;
constexpr int SharedRecipeViewTitle = 8957;

// List views: the preview's split option and the two sash options.
constexpr int ListSplitOption = 7524;
constexpr int ListSashBelowOption = 7528;
constexpr int ListSashBesideOption = 7529;

// Record types and tables the openers treat apart.
constexpr int Recipe = 7372;
constexpr int Style = 7428;
constexpr int Inventory = 7488;
constexpr int ShopList = 7448;
constexpr int Calendar = 7501;
constexpr int CloudList = 8717;
constexpr int SearchResults = 8890;
constexpr int SearchSettings = 8894;
constexpr int CloudSearch = 8903;
constexpr int CloudSearchSettings = 8904;
constexpr int Archive = 9057;
}  // namespace OpenViewId
