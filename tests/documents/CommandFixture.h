#pragma once
// A loaded starter library on which tests build commands the way views and the dispatcher do,
// submit, undo and redo them, and read back what the table files logged.
#include <memory>
#include <vector>

#include "brewing/HopsSchema.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/DifferingFields.h"
#include "tests/documents/LibraryFixture.h"

class CommandTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // The first run copies the shipped library into the data folder; the library is then
        // read from those files, so memory and files start out the same.
        LoadedDocument().reset();
        doc = LoadedDocument();
    }
    void TearDown() override {
        doc.reset();
        LibraryTest::TearDown();
    }

public:
    BDb& Db() { return doc->GetDb(); }
    BData Record(int handle) { return BData(&Db(), handle); }
    BData Hops() { return Root(*doc, HopsField::TypeId); }
    BData Recipes() { return Root(*doc, RecipeField::TypeId); }
    BData Hop(int index) { return Record(Hops().TableGetAt(index)); }

    // A command of the library as a list issues it.
    std::unique_ptr<BCommand> Command(int id, int kind, const BData& folder) {
        auto cmd = std::make_unique<BCommand>();
        cmd->commandId = id;
        cmd->opKind = kind;
        cmd->db = &Db();
        cmd->document = doc.get();
        cmd->itemTable = folder.GetId();
        return cmd;
    }
    // The selection as the list gives it: a "Selections" table of no item type that does not own
    // its items.
    void Select(BCommand& cmd, const std::vector<int>& items, int firstRow = -1) {
        BData selection(&Db(), Db().NewTable(1, 0, L"Selections", false, 16));
        for (int item : items) selection.TableAppend(item);
        cmd.selectionTable = selection.GetId();
        cmd.selectionCount = static_cast<int>(items.size());
        cmd.currentItem = items.front();
        cmd.firstSelectedRow = firstRow;
    }
    std::vector<int> SelectionItems(const BCommand& cmd) { return Record(cmd.selectionTable).TableItems(); }

    // A logged recipe folder in the folder.
    BData NewFolder(BData parent, const char* name) {
        BData folder(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
        folder.SetString(Fid::TableName, wxString(name));
        parent.TableAddItem(folder.GetId());
        return folder;
    }
    BData NewRecipe(BData folder, const char* name) {
        BData recipe(&Db(), Db().NewRecordById(RecipeField::TypeId));
        recipe.SetString(RecipeField::Name, wxString(name));
        folder.TableAddItem(recipe.GetId());
        return recipe;
    }
    BData NewHop(const char* name, double inventory = 0) {
        BData hop(&Db(), Db().NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString(name));
        hop.SetDouble(HopsField::Inventory, inventory);
        return hop;
    }

    // Submits; the document owns the command when it was kept.
    bool Submit(std::unique_ptr<BCommand>& cmd) {
        if (!doc->Submit(cmd.get())) return false;
        cmd.release();
        return true;
    }

    // The transaction types a root table has logged since the mark.
    size_t TxMark(const BData& root) { return static_cast<size_t>(Record(root.GetInt(Fid::TxTable)).TableSize()); }
    std::vector<int> TxSince(const BData& root, size_t mark) {
        std::vector<int> types;
        const std::vector<int> txs = Record(root.GetInt(Fid::TxTable)).TableItems();
        for (size_t i = mark; i < txs.size(); ++i) types.push_back(Record(txs[i]).GetInt(TxField::Type));
        return types;
    }

    // The library as its files and logs give it equals the one in memory. Memory is compared in
    // the form a full save gives it (dates in files are days), so only the logging is tested.
    void ExpectFilesMatchMemory(std::vector<int> tables = {HopsField::TypeId, RecipeField::TypeId}) {
        auto reloaded = LoadedDocument();
        BDb& db = reloaded->GetDb();
        for (int table : tables) {
            SCOPED_TRACE(table);
            BData memory = Root(*doc, table);
            const int dirty = memory.GetInt(Fid::Dirty);
            const wxString path = DataFolder() + "memory.xml";
            ASSERT_TRUE(memory.WriteTableFile(path));
            memory.SetInt(Fid::Dirty, dirty);
            BData saved(&db, db.NewTable(table, table, L"Saved", true, 16));
            ASSERT_TRUE(saved.LoadTable(path));
            ExpectSameTree(saved, Root(*reloaded, table));
            saved.Delete();
            wxRemoveFile(path);
        }
    }
    static void ExpectSameTree(const BData& memory, const BData& file) {
        ASSERT_EQ(memory.TableSize(), file.TableSize()) << memory.TGetName();
        for (int i = 0; i < memory.TableSize(); ++i) {
            BData a(memory.GetDb(), memory.TableGetAt(i));
            BData b(file.GetDb(), file.TableGetAt(i));
            ASSERT_EQ(a.IsTable(), b.IsTable()) << i;
            if (a.IsTable()) {
                EXPECT_EQ(a.TGetName(), b.TGetName());
                ExpectSameTree(a, b);
            } else {
                EXPECT_TRUE(a.IsEqual(b)) << a.GetName() << ": fields " << documentstest::DifferingFields(a, b);
            }
        }
    }

    std::unique_ptr<KWDocument> doc;
};
