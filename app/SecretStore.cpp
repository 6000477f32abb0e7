/*
 * Keeps the secrets in a map: a second Save replaces the first, and an empty secret is still an
 * entry that Load finds.
 */
#include "app/SecretStore.h"

bool SessionSecretStore::Save(const wxString& key, const wxString& secret) {
    m_secrets[key] = secret;
    return true;
}

bool SessionSecretStore::Load(const wxString& key, wxString& secret) {
    const auto it = m_secrets.find(key);
    if (it == m_secrets.end()) return false;
    secret = it->second;
    return true;
}

bool SessionSecretStore::Remove(const wxString& key) { return m_secrets.erase(key) != 0; }
