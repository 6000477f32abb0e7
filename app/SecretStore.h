#pragma once
#include <map>
#include <memory>
#include <wx/string.h>

// Where the program keeps passwords: never in a file it writes. Keys are short names of the
// secret ("option-8734").
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // False when the store could not take it.
    virtual bool Save(const wxString& key, const wxString& secret) = 0;
    // False when the store holds nothing under the key or could not be asked.
    virtual bool Load(const wxString& key, wxString& secret) = 0;
    virtual bool Remove(const wxString& key) = 0;
    // Whether what it keeps outlives the running program.
    virtual bool KeepsAcrossRuns() const = 0;
};

// Keeps secrets in memory for the running program only.
class SessionSecretStore : public SecretStore {
public:
    bool Save(const wxString& key, const wxString& secret) override;
    bool Load(const wxString& key, wxString& secret) override;
    bool Remove(const wxString& key) override;
    bool KeepsAcrossRuns() const override { return false; }

private:
    std::map<wxString, wxString> m_secrets;
};

// The desktop's secret service (through libsecret) when a session bus is there and the service
// answers on it; otherwise null, at once and without a message (no bus in a test or CI run).
std::unique_ptr<SecretStore> OpenDesktopSecretStore();
