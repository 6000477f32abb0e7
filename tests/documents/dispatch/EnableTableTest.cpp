// The enabling table: every row's id asked from every kind of view with no, one and several
// items selected, and with a selected item that was deleted elsewhere. No clipboard file, empty
// undo and redo lists, a frame that edits no favourites, and the cloud layer stood in for.
#include <array>
#include <string>

#include "brewing/ShopSchema.h"
#include "documents/RecipeArchive.h"
#include "tests/documents/dispatch/EnableFixture.h"

namespace enabletest {
namespace enable_table_test {

enum class Kind {
    None,            // no view: the frame's or the folder tree's command
    RecipeList,      // 7372
    ShopList,        // 7448
    SearchList,      // 8890
    CloudSearch,     // 8903 (a list standing in: this build has no cloud lists)
    ArchiveList,     // 9057
    CloudList,       // 8717 (standing in likewise, over the recipes)
    RecipeEditor,    // an all-grain recipe
    MeadEditor,      // a mead
    SharedReport,    // report view 8956
    ArchivedReport,  // report view 9960
    Calendar,        // 7501
};
constexpr int kKinds = 12;

// Selections, in the order of the four marks of each cell.
enum Selection { kNone, kOne, kSeveral, kDeleted };

struct Row {
    std::vector<int> ids;
    // One cell of four marks per kind, in the order of Kind, separated by spaces.
    const char* cells;
};

// clang-format off
//                                               none recL shop srch csrc arch clou recE mead r956 r960 cal
const Row kRows[] = {
    {{5030, 7371},                                  ".... .+.. .+.. .+.. .+.. .+.. .+.. .... .... .... .... ...."},
    {{7870, 7871},                                  ".... .+.. .+.. .+.. .... .+.. .+.. .... .... .... .... ...."},
    {{5034, 7366},                                  ".++. .++. .++. .... .... .... .++. .++. .++. ++++ ++++ .++."},
    {{7370},                                        ".++. .++. .++. .... .... .++. .++. .++. .++. ++++ ++++ .++."},
    {{7367},                                        ".++. .++. .++. .++. .... .++. .++. .++. .++. ++++ ++++ .++."},
    {{7364},                                        ".... ++++ .... .... .... .... ++++ .... .... .... .... ...."},
    {{7369},                                        ".... .++. .... .... .... .... .++. .... .... .... .... ...."},
    {{7365, 7398},                                  ".... .++. .++. .++. .... .... .++. ++++ ++++ ++++ ++++ ++++"},
    {{7368, 7386, 7387, 8863, 8864},                ".... .... .... .... .... .... .... .... .... .... .... ...."},
    {{7425},                                        ".+.. .+.. .+.. .+.. .... .... .+.. .+.. .+.. .+.. .+.. .+.."},
    {{7442, 7456},                                  ".... ++++ .... .... .... .... ++++ .... .... .... .... ...."},
    {{7443, 7475, 8054, 8168, 8222, 8359, 8811, 9140, 9974},
                                                    "==== ==== ==== ==== ==== ==== ==== ==== ==== ==== ==== ===="},
    {{7468, 7471, 7472},                            ".... .+.. .... .... .... .... .... ++++ .... .... .... ...."},
    {{7469, 7470, 7498, 7499},                      ".... .+.. .... .... .... .... .... ++++ ++++ .... .... ...."},
    {{8217},                                        ".... .+.. .... .+.. .+.. .... .... ++++ ++++ .... .... ...."},
    {{7476, 8836},                                  ".... ++++ ++++ ++++ ++++ ++++ ++++ .... .... .... .... ...."},
    {{7477},                                        ".... ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++"},
    {{7502, 8477},                                  "++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++ ++++"},
    {{7507, 7508},                                  ".... .... .++. .... .... .... .... .... .... .... .... ...."},
    {{7861},                                        ".... ++++ ++++ ++++ ++++ .... ++++ .... .... .... .... ...."},
    {{7867, 7873},                                  ".... ++++ ++++ ++++ ++++ ++++ ++++ .... .... .... .... ...."},
    {{7898},                                        ".... .++. .... .... .... .... .... .... .... .... .... ...."},
    {{7946},                                        "==== ==== ==== ==== ==== ==== ==== ++++ ++++ ==== ==== ===="},
    {{8230},                                        ".... .... .++. .... .... .... .... .... .... .... .... ...."},
    {{8597},                                        ".... .... .... .... .... .... .... ++++ ++++ .... .... ...."},
    {{8773, 8785},                                  ".... .... .... .... .... .... .+.. .... .... .... .... ...."},
    {{8774},                                        ".... .... .... .... .... .... ++++ .... .... .... .... ...."},
    {{8813},                                        ".... .++. .... .++. .... .... .... .... .... .... .... ...."},
    {{8955},                                        ".... .... .... .... .++. .... .++. .... .... ++++ ++++ ...."},
    {{9574},                                        ".... .... .... .... .+.. .... .+.. .... .... ++++ .... ...."},
    {{9589, 9591},                                  ".... .++. .... .++. .++. .... .++. .... .... .... .... ...."},
    {{10194},                                       ".+.. .+.. .+.. .+.. .+.. .+.. .+.. .+.. .+.. .+.. .+.. .+.."},
    // Ids of no row: no edited template has a handler for them, so they are the caller's.
    {{7373, 8289, 8958},                            "---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----"},
};
// clang-format on

const char* KindName(Kind kind) {
    static const char* names[] = {"none",         "recipe list", "shopping list", "search results",
                                  "cloud search", "archive",     "cloud list",    "recipe editor",
                                  "mead editor",  "report 8956", "report 9960",   "calendar"};
    return names[static_cast<int>(kind)];
}

class EnableTableTest : public EnableTest, public testing::WithParamInterface<Kind> {
protected:
    // The view of the kind, placed in the frame as the active view; null for None.
    SView* OpenView(Kind kind) {
        switch (kind) {
            case Kind::None: return nullptr;
            case Kind::RecipeList: return OpenList(RecipeField::TypeId);
            case Kind::ShopList: return OpenList(ShopField::Type);
            case Kind::SearchList: return OpenList(OpenViewId::SearchResults);
            case Kind::CloudSearch: return StandIn(OpenList(OpenViewId::SearchResults), OpenViewId::CloudSearch);
            case Kind::ArchiveList: return OpenList(OpenViewId::Archive);
            case Kind::CloudList: return StandIn(OpenList(RecipeField::TypeId), kCloudType);
            case Kind::RecipeEditor: return OpenRecipeEditor(RecipeType::AllGrain);
            case Kind::MeadEditor: return OpenRecipeEditor(RecipeType::Mead);
            case Kind::SharedReport: return OpenReport(OpenViewId::SharedRecipeView);
            case Kind::ArchivedReport: return OpenReport(OpenViewId::ArchivedRecipeView);
            case Kind::Calendar:
                EXPECT_TRUE(Process(FrameCommand(OpenViewId::Calendar)));
                RunPending();
                return frame->GetActiveView();
        }
        return nullptr;
    }
    static SView* StandIn(SView* list, int type) {
        list->viewType = type;
        return list;
    }
    SView* OpenReport(int id) {
        EXPECT_TRUE(Process(OpenCommand(id, FirstRecipe())));
        RunPending();
        return frame->GetActiveView();
    }
    // A new record of what the kind's list holds, in no folder.
    int NewItem(Kind kind) {
        switch (kind) {
            case Kind::ShopList: return Db().NewRecordById(ShopField::Type);
            case Kind::ArchiveList: return Db().NewRecordById(ArchiveField::TypeId);
            case Kind::CloudList: return Db().NewRecordById(kCloudType);
            default: return Db().NewRecordById(RecipeField::TypeId);
        }
    }
    // The command as the view fills it, then the selection.
    std::unique_ptr<BCommand> Command(SView* view, Kind kind, Selection selection) {
        auto cmd = view ? ViewCommand(0, view) : FrameCommand(0);
        cmd->selectionCount = 0;
        cmd->currentItem = 0;
        if (selection == kOne || selection == kSeveral) {
            cmd->currentItem = m_items[0];
            cmd->selectionCount = selection == kOne ? 1 : 2;
        }
        if (selection == kDeleted) {
            // Made and deleted last, so that nothing takes its handle again before the event.
            BData gone(&Db(), NewItem(kind));
            cmd->currentItem = gone.GetId();
            cmd->selectionCount = 1;
            gone.Delete();
        }
        return cmd;
    }
    std::array<int, 2> m_items{};
};

TEST_P(EnableTableTest, EachRowGivesItsStateByViewAndSelection) {
    AttachCloud();
    const Kind kind = GetParam();
    SView* view = OpenView(kind);
    if (kind != Kind::None) {
        ASSERT_NE(view, nullptr);
    }
    m_items = {NewItem(kind), NewItem(kind)};
    const auto column = static_cast<size_t>(kind) * 5;
    for (const Row& row : kRows) {
        for (int id : row.ids) {
            for (Selection selection : {kNone, kOne, kSeveral, kDeleted}) {
                SCOPED_TRACE(testing::Message() << "command " << id << " in " << KindName(kind) << ", selection "
                                                << selection);
                const char expected = row.cells[column + selection];
                auto cmd = Command(view, kind, selection);
                EXPECT_EQ(Ask(id, *cmd).Mark(), expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, EnableTableTest,
                         testing::Values(Kind::None, Kind::RecipeList, Kind::ShopList, Kind::SearchList,
                                         Kind::CloudSearch, Kind::ArchiveList, Kind::CloudList, Kind::RecipeEditor,
                                         Kind::MeadEditor, Kind::SharedReport, Kind::ArchivedReport, Kind::Calendar),
                         [](const testing::TestParamInfo<Kind>& info) {
                             std::string name = KindName(info.param);
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// Every cell string has a cell for every kind.
TEST(EnableTableRows, HaveACellOfFourMarksForEachKind) {
    for (const Row& row : kRows) EXPECT_EQ(std::string(row.cells).size(), kKinds * 5u - 1) << row.ids.front();
}

}  // namespace
}  // namespace enabletest
