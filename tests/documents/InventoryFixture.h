/*
 * Builds the records and commands that the inventory and shopping tests work on, and reads their
 * stocks and amounts back. A set of field ids per ingredient type lets one builder fill hops,
 * grain, yeast or water, and what it returns can be stored in a library, put on a recipe or used
 * as a search pattern. Commands get a frame made by the fixture, since the dialogs need a parent
 * window. The frame is created after the document and destroyed before it.
 */
#pragma once
// A loaded library on which the inventory and shopping tests build their own ingredients, shopping
// items and recipes, each stored through a logged insert as the program stores them.
#include <wx/app.h>
#include <wx/panel.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/ShopSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/Clock.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/CommandFixture.h"

// The field ids by which the builders fill a record without knowing its type. A detail of 0 means
// that the type has no such field.
struct IngredientFields {
    int type, name, detail, amount, inventory, price;
};
constexpr IngredientFields kHops{HopsField::TypeId, HopsField::Name, HopsField::Origin, HopsField::Amount,
                                 HopsField::Inventory, HopsField::Price};
constexpr IngredientFields kGrain{GrainField::TypeId, GrainField::Name, GrainField::Origin, GrainField::Amount,
                                  GrainField::Inventory, GrainField::Price};
// For yeast the product id serves as the detail and the number of packages as the amount.
constexpr IngredientFields kYeast{YeastField::TypeId, YeastField::Name, YeastField::ProductId, YeastField::Packages,
                                  YeastField::Inventory, YeastField::Price};
constexpr IngredientFields kWater{WaterField::Type, WaterField::Name, 0, WaterField::Amount, WaterField::Inventory,
                                  WaterField::Price};

// The frame the commands' dialogs are parented to; it places no views.
class InventoryFrame : public SFrame, public DocumentFrame {
public:
    explicit InventoryFrame(SDocument* doc) : SFrame(nullptr, "Kettlewise", doc) {}
};

// A list view as far as the document reads it: the table it shows.
class InventoryListView : public SView {
public:
    // The table may be any table id, but the view itself is set up with the shopping type.
    InventoryListView(wxWindow* parent, int table) : SView(parent, wxID_ANY, ShopField::Type), m_table(table) {}
    int GetListTable() const override { return m_table; }

private:
    int m_table;
};

class InventoryTest : public CommandTest {
protected:
    // The document comes from the base class, so that has to run first. The document gets its
    // frame here, for commands that open dialogs.
    void SetUp() override {
        CommandTest::SetUp();
        frame = new InventoryFrame(doc.get());
        doc->frame = frame;
    }
    void TearDown() override {
        // Cleared first, so the document does not keep a pointer to a destroyed frame.
        doc->frame = nullptr;
        frame->Destroy();
        // wxWidgets puts off deleting a top-level window until idle time. Running the pending
        // events and idle work here lets the frame go while its document still exists.
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
        CommandTest::TearDown();
    }

public:
    BData Library(int type) { return Root(*doc, type); }
    BData Shop() { return Root(*doc, ShopField::Type); }

    // An ingredient record, not stored anywhere.
    BData Ingredient(const IngredientFields& f, const char* name, const char* detail = "", double amount = 0,
                     double stock = 0, double price = 0) {
        BData record = Record(Db().NewRecordById(f.type));
        record.SetString(f.name, wxString(name));
        // Skipped for a type without a detail field, such as water, whose id here is 0.
        if (f.detail) record.SetString(f.detail, wxString(detail));
        record.SetDouble(f.amount, amount);
        record.SetDouble(f.inventory, stock);
        record.SetDouble(f.price, price);
        return record;
    }
    // The same, stored at the end of its library.
    BData Stock(const IngredientFields& f, const char* name, const char* detail = "", double stock = 0,
                double price = 0) {
        // Filled in completely before it is stored, so the logged insert already holds the stock
        // and price. The amount stays 0, as only recipe lines need one.
        BData record = Ingredient(f, name, detail, 0, stock, price);
        Library(f.type).TableAddItem(record.GetId());
        return record;
    }
    // The detail goes into the origin, and the name into both the short and the full name.
    BData ShopItem(int kind, const char* name, const char* detail, double amount, const char* units,
                   double unitPrice = 0) {
        BData item = Record(Db().NewRecordById(ShopField::Type));
        item.SetString(ShopField::ShortName, wxString(name));
        item.SetString(ShopField::Name, wxString(name));
        item.SetString(ShopField::Origin, wxString(detail));
        item.SetInt(ShopField::Kind, kind);
        item.SetDouble(ShopField::Amount, amount);
        item.SetString(ShopField::Units, wxString(units));
        // The price refers to the same unit as the amount, so 2 lb at 5.00 means 5.00 for each
        // pound.
        item.SetString(ShopField::PriceUnits, wxString(units));
        item.SetDouble(ShopField::UnitPrice, unitPrice);
        Shop().TableAddItem(item.GetId());
        return item;
    }
    // A stored recipe holding the lines (which it owns from then on).
    BData RecipeWith(const char* name, const std::vector<BData>& lines) {
        BData recipe = Record(Db().NewRecordById(RecipeField::TypeId));
        recipe.SetString(RecipeField::Name, wxString(name));
        // The recipe's own ingredient table, reached through its link. The lines go in before the
        // recipe is stored, so the insert covers them.
        BData table = Record(recipe.GetLink(RecipeField::Ingredients));
        // The records themselves are appended, not duplicates, so a line must not be used in a
        // second recipe.
        for (const BData& line : lines) table.TableAppend(line.GetId());
        Recipes().TableAddItem(recipe.GetId());
        return recipe;
    }
    // Reads the stock through the id shared by the ingredient types, so the caller need not say
    // which type it has.
    double Stock(const BData& record) { return record.GetDouble(GenericId::Inventory); }
    // A shopping amount with its units text read back in the stored unit, whatever unit it shows.
    static double StoredAmountOf(const BData& item, int storedUnit) {
        wxString text;
        item.ToString(ShopField::Amount, text, TextStored);
        // The number and the units are joined and evaluated: 1.5 with lb gives 24 when ounces are
        // asked for.
        return EvaluateWithUnits(text + " " + item.GetStringValue(ShopField::Units), storedUnit);
    }
    static double StoredOz(const BData& item) { return StoredAmountOf(item, Unit::Oz); }

    // Acts like a command on one selected recipe: it is the current item and the selection count
    // is 1.
    std::unique_ptr<BCommand> RecipeCommand(int id, const BData& recipe) {
        auto cmd = Command(id, 0, Recipes());
        cmd->currentItem = recipe.GetId();
        cmd->selectionCount = 1;
        cmd->frame = frame;
        return cmd;
    }

    // A plain pointer, because wxWidgets windows are released through Destroy and not by delete.
    InventoryFrame* frame = nullptr;
};
