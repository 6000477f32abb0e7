#pragma once
// Command enabling as the views ask for it: update events handed to the document with the
// command a view fills, on the dispatcher tests' library and frame. The cloud layer can be stood
// in for, so that the rows of the cloud commands show what they decide once it is attached.
#include <wx/event.h>

#include "corekit/data/BSchema.h"
#include "documents/DocumentCloud.h"
#include "documents/OpenViewIds.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace enabletest {

// What an update event ended with: the document's answer and the state it set, if any.
struct Asked {
    bool answer = false;
    bool set = false;
    bool enabled = false;
    // '+' enabled, '.' disabled, '=' left as it was though the document decided, '-' left to
    // the caller (answered false).
    char Mark() const {
        if (set) return enabled ? '+' : '.';
        return answer ? '=' : '-';
    }
};

// A cloud layer that is attached and does nothing.
class StandInCloud : public DocumentCloud {
public:
    int FindCloudFolder(BDb*, int) override { return 0; }
    void ShowCloudFolder(SView*, BData*, int) override {}
};

class EnableTest : public dispatchtest::DispatchTest {
protected:
    static constexpr int kCloudType = 8717;

    // The event of the id with the command as the view filled it; the source is the window the
    // event is for (a button, a menu), when it matters.
    Asked Ask(int id, BCommand& cmd, wxObject* source = nullptr) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(source);
        cmd.commandId = id;
        Asked asked;
        asked.answer = doc->UpdateCommandUI(&cmd, event);
        asked.set = event.GetSetEnabled();
        asked.enabled = event.GetEnabled();
        return asked;
    }
    // As the cloud layer does when it comes: its record types, then itself on the document.
    void AttachCloud() {
        if (!Db().HasSchema(kCloudType)) {
            auto* cloud = new BSchema(&Db(), kCloudType, "Cloud");
            cloud->AddText(100, "StandInName", "");
        }
        doc->SetCloud(&m_cloud);
    }
    void TearDown() override {
        doc->SetCloud(nullptr);
        DispatchTest::TearDown();
    }

    // Copies a recipe to the clipboard file, as copy does: recipes can then be pasted.
    void CopyRecipeToClipboard() {
        BData selection(&Db(), Db().NewTable(1, 0, L"Selections", false, 16));
        selection.TableAppend(FirstRecipe().GetId());
        EXPECT_TRUE(doc->CopyToClipboardFile(selection));
        selection.Delete();
    }
    BData FirstRecipe() {
        for (int item : Recipes().TableItems())
            if (!Record(item).IsTable()) return Record(item);
        return BData();
    }
    // A recipe of the kind (RecipeType) in the recipe root, with its editor open.
    SView* OpenRecipeEditor(int recipeType) {
        BData recipe = NewRecipe(Recipes(), recipeType == RecipeType::Mead ? "Heather mead" : "Pale ale");
        recipe.SetInt(RecipeField::Type, recipeType);
        EXPECT_TRUE(Process(OpenCommand(5030, recipe)));
        RunPending();
        return frame->GetActiveView();
    }

private:
    StandInCloud m_cloud;
};

}  // namespace enabletest
