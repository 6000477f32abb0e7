/*
 * Surrounds each options test with known program-wide state and puts the earlier state back
 * afterwards. SetUp first saves the option values and display switches, then makes the document,
 * installs the memory store and points the hooks at the fixture's own counters. TearDown resets
 * the hooks before it copies the saved values back. A derived fixture with its own SetUp or
 * TearDown must call these, or settings leak into the next test.
 */
#pragma once
// A library document and the options database the program starts with, with the side effects of
// saving options counted instead of applied to windows and the passwords in a memory store.
#include <map>
#include <memory>
#include <vector>

#include "app/KWOptionsData.h"
#include "app/KWOptionsHooks.h"
#include "app/SecretOptions.h"
#include "app/SecretStore.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/ui/FieldControls.h"
#include "documents/DocumentFixture.h"

// A lasting store in memory; a failing one refuses every write.
class MemorySecretStore : public SecretStore {
public:
    explicit MemorySecretStore(bool failing = false) : m_failing(failing) {}
    bool Save(const wxString& key, const wxString& secret) override {
        if (m_failing) return false;
        secrets[key] = secret;
        return true;
    }
    // On failure the caller's string is left as it was.
    bool Load(const wxString& key, wxString& secret) override {
        const auto it = secrets.find(key);
        if (m_failing || it == secrets.end()) return false;
        secret = it->second;
        return true;
    }
    // Also false when the key was not there, not just when the store is failing.
    bool Remove(const wxString& key) override { return !m_failing && secrets.erase(key) != 0; }
    // True although the map dies with the object, so code that asks treats this store as a lasting
    // one.
    bool KeepsAcrossRuns() const override { return true; }

    std::map<wxString, wxString> secrets;

private:
    bool m_failing;
};

class OptionsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The id of a copied record; TearDown copies it back and then deletes it.
        m_optionValues = Corekit::GetOptions().Duplicate();
        m_numberFormat = Corekit::Get().m_numberFormat;
        m_lbsOz = GetLbsOzDisplay();
        m_fieldStatus = GetShowFieldStatus();
        m_menuIcons = GetShowMenuIcons();
        m_enterEscape = Corekit::Get().m_enterEscape;
        m_tips = FieldTipSwitches();
        m_document = MakeDocument();
        auto store = std::make_unique<MemorySecretStore>();
        // Taken before the move, which hands ownership over and empties the local pointer. m_store
        // only borrows the store and must not be used after TearDown.
        m_store = store.get();
        SetSecretStore(std::move(store));
        OptionsHooks& hooks = GetOptionsHooks();
        // The hooks capture this fixture, so they must be reset before it goes away.
        hooks.applyTheme = [this](int scheme) { themes.push_back(scheme); };
        hooks.rebuildMenus = [this](BDb*) { ++menuRebuilds; };
        hooks.reloadSwatches = [this](BDb*) { ++swatchReloads; };
        // Each test starts with the system formats alone.
        RemoveUserFormats();
    }
    void TearDown() override {
        RemoveUserFormats();
        ResetOptionsHooks();
        SetSecretStore(nullptr);
        BData saved(Options().GetDb(), m_optionValues);
        Options().CopyFromRecord(saved);
        saved.Delete();
        Corekit::Get().m_numberFormat = m_numberFormat;
        SetLbsOzDisplay(m_lbsOz);
        SetShowFieldStatus(m_fieldStatus);
        SetShowMenuIcons(m_menuIcons);
        Corekit::Get().m_enterEscape = m_enterEscape;
        FieldTipSwitches() = m_tips;
        // The document goes before the base fixture it was made under is taken down.
        m_document.reset();
        DocumentTest::TearDown();
    }

    static BData& Options() { return Corekit::GetOptions(); }
    static BOpts* OptsDb() { return Corekit::Get().m_opts; }
    BDb* DocDb() { return &m_document->GetDb(); }
    std::unique_ptr<KWOptionsData> Load() { return std::make_unique<KWOptionsData>(DocDb(), OptsDb()); }
    BData Formats() { return BData(OptsDb(), OptsDb()->GetTable(BOpts::kFormats)); }
    BData Plugins() { return BData(DocDb(), DocDb()->GetTable(8344)); }
    BData DefaultRecipe() { return BData(DocDb(), DocDb()->FindSchema(7372)->GetDefaultRecord()); }

    // The new record is looked up again by name, so every format with that name gets the sort
    // number. Use a name that no other format has.
    void AddUserFormat(const wxString& name, const wxString& schemaName, int type, const wxString& file) {
        OptsDb()->AddReportFormat(name, schemaName, type, file, 0, 0);
        for (int i = 0; i < Formats().TableSize(); ++i) {
            BData item(OptsDb(), Formats().TableGetAt(i));
            wxString itemName;
            item.GetString(BOpts::kFormatName, itemName);
            if (itemName == name) item.SetInt(BOpts::kFormatSort, 1000);
        }
        // Sorted last, because the sort number is set only after the format was added.
        Formats().SortTable({-BOpts::kFormatSystem, BOpts::kFormatSort, BOpts::kFormatName, BOpts::kFormatType});
    }
    void RemoveUserFormats() {
        BData formats = Formats();
        // Runs backwards because a deletion moves the later rows up: going forwards, deleting row
        // 1 of three would put the old row 2 in its place and skip it.
        for (int i = formats.TableSize() - 1; i >= 0; --i) {
            BData format(OptsDb(), formats.TableGetAt(i));
            if (format.GetInt(BOpts::kFormatSystem) == 0) formats.TableDeleteItem(format.GetId());
        }
    }
    void AddPlugin(const wxString& name, int tableType, const wxString& file) {
        BData plugin(DocDb(), DocDb()->NewRecordById(8344));
        plugin.SetString(8340, name);
        plugin.SetInt(8339, tableType);
        plugin.SetString(8341, file);
        // The record joins the table once its fields are filled.
        Plugins().TableAddItem(plugin.GetId());
    }

    std::unique_ptr<KWDocument> m_document;
    MemorySecretStore* m_store = nullptr;
    // The schemes in the order they were applied; empty means that no theme was applied.
    std::vector<int> themes;
    int menuRebuilds = 0;
    int swatchReloads = 0;

private:
    int m_optionValues = 0;
    NumberFormat m_numberFormat;
    bool m_lbsOz = false, m_fieldStatus = false, m_menuIcons = false, m_enterEscape = false;
    FieldTips m_tips;
};
