/*
 * Moves the secret options between the options record and two stores: one for this session and,
 * when there is one, a lasting one. SetSecretStore picks the lasting store and should come before
 * TakeSecretOptions, which fills the record from it. Later changes go through KeepSecretOptions,
 * which writes to both stores.
 */
#include "app/SecretOptions.h"

#include "app/SecretStore.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BData.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"

namespace {
struct Keeper {
    std::unique_ptr<SecretStore> lasting;  // null: none answered
    SessionSecretStore session;
    // Starts true because no lasting store is set until SetSecretStore is called.
    bool sessionOnly = true;
};

Keeper& TheKeeper() {
    static Keeper keeper;
    return keeper;
}

wxString KeyOf(int optionId) { return wxString::Format("option-%d", optionId); }

// Whoever puts a password into the options record first, the options file is written without it.
void KeepSecretsOutOfTheOptionsFile() {
    if (Corekit::Get().m_opts) Corekit::Get().m_opts->KeepOutOfFile(SecretOptionIds());
}
}  // namespace

const std::vector<int>& SecretOptionIds() {
    static const std::vector<int> ids = {kCloudPasswordOption, kProxyPasswordOption, CloudOption::SheetsKey};
    return ids;
}

void SetSecretStore(std::unique_ptr<SecretStore> store) {
    Keeper& keeper = TheKeeper();
    keeper.lasting = std::move(store);
    // A new store starts with an empty session, so nothing kept beside the previous one can hide
    // what the new one holds.
    keeper.session = SessionSecretStore();
    keeper.sessionOnly = !keeper.lasting || !keeper.lasting->KeepsAcrossRuns();
}

void UseDesktopSecretStore() { SetSecretStore(OpenDesktopSecretStore()); }

void TakeSecretOptions(BData& options) {
    KeepSecretsOutOfTheOptionsFile();
    Keeper& keeper = TheKeeper();
    bool fromFile = false;
    for (int id : SecretOptionIds()) {
        wxString secret;
        options.GetString(id, secret);
        // A value already in the record wins over the stored one.
        if (!secret.empty()) {
            fromFile = true;
            continue;
        }
        // The session is asked first, as it holds the newest value even when the lasting store
        // refused it.
        if (keeper.session.Load(KeyOf(id), secret) || (keeper.lasting && keeper.lasting->Load(KeyOf(id), secret)))
            options.SetString(id, secret);
    }
    if (!fromFile) return;
    // This saves every id, so the loop above must first have filled the empty ones from the store;
    // otherwise their entries would be removed.
    KeepSecretOptions(options);
    if (Corekit::Get().m_opts) Corekit::Get().m_opts->ScrubKeptOptionsFromFiles();
}

void KeepSecretOptions(const BData& options) {
    KeepSecretsOutOfTheOptionsFile();
    Keeper& keeper = TheKeeper();
    for (int id : SecretOptionIds()) {
        wxString secret;
        options.GetString(id, secret);
        const wxString key = KeyOf(id);
        // An empty secret is saved here too: Load then finds it and does not fall back to the
        // lasting store.
        keeper.session.Save(key, secret);
        if (!keeper.lasting) continue;
        const bool kept = secret.empty() ? (keeper.lasting->Remove(key), true) : keeper.lasting->Save(key, secret);
        // One refusal sets the flag for all the secrets, and it stays set until SetSecretStore
        // runs again.
        if (!kept) keeper.sessionOnly = true;
    }
}

bool SecretsLastForSessionOnly() { return TheKeeper().sessionOnly; }
