// The desktop secret service through libsecret. Every call is synchronous and bounded: the
// store is opened only after the bus said, within a second, that a secret service is there.
#include <cstdlib>
#include <libsecret/secret.h>
#include <wx/filefn.h>

#include "app/SecretStore.h"

namespace {
constexpr const char* kServiceName = "org.freedesktop.secrets";
constexpr int kProbeTimeoutMs = 1000;

// Save, Load and Remove share this one schema, so what one stores the others can find. Being
// static, it stays valid after the function returns. The zeroed struct leaves the attribute after
// "key" without a name, which ends the list.
const SecretSchema* KettlewiseSchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.kettlewise.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// Without an address or the usual socket there is no bus, and asking GLib would try to start
// one: answer no before that.
bool SessionBusMayExist() {
    // A non-empty address is enough; whether anything listens there shows only on connecting.
    // Without one, the socket is looked for: XDG_RUNTIME_DIR=/run/user/1000 gives
    // /run/user/1000/bus.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && wxFileExists(wxString::FromUTF8(runtime) + "/bus");
}

// Puts one of two questions to the bus itself: NameHasOwner takes the service name and replies
// with a boolean, ListActivatableNames takes nothing and replies with a list of names. A failed or
// late call counts as no.
bool NameAnswers(GDBusConnection* bus, const char* method) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        g_str_equal(method, "NameHasOwner") ? g_variant_new("(s)", kServiceName) : nullptr, nullptr,
        G_DBUS_CALL_FLAGS_NO_AUTO_START, kProbeTimeoutMs, nullptr, &error);
    if (!reply) {
        g_clear_error(&error);
        return false;
    }
    bool found = false;
    if (g_str_equal(method, "NameHasOwner")) {
        // g_variant_get writes a whole gboolean, which is an int, so a C++ bool could not receive
        // it.
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        found = owned;
    } else {
        GVariantIter* names = nullptr;
        g_variant_get(reply, "(as)", &names);
        // "&s" borrows each string from the reply, so stopping at the first match leaves no string
        // to free. The iterator still needs freeing, and the reply must outlive the comparisons.
        const gchar* name = nullptr;
        while (!found && g_variant_iter_loop(names, "&s", &name)) found = g_str_equal(name, kServiceName);
        g_variant_iter_free(names);
    }
    g_variant_unref(reply);
    return found;
}

bool SecretServiceAnswers() {
    if (!SessionBusMayExist()) return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    // A service that is already running owns its name; one that the bus can start on demand is
    // only listed as activatable. The second question is asked only when the first says no.
    const bool answers = NameAnswers(bus, "NameHasOwner") || NameAnswers(bus, "ListActivatableNames");
    // The session connection is shared within the process; this gives back only the reference
    // taken here.
    g_object_unref(bus);
    return answers;
}

class LibsecretStore : public SecretStore {
public:
    bool Save(const wxString& key, const wxString& secret) override {
        GError* error = nullptr;
        const wxString label = "Kettlewise " + key;
        // The attributes are variable arguments: name and value pairs closed by a null. The cast
        // is needed because utf8_str() returns a buffer object, and that buffer lives until the
        // call has ended.
        const gboolean done = secret_password_store_sync(KettlewiseSchema(), SECRET_COLLECTION_DEFAULT,
                                                         label.utf8_str(), secret.utf8_str(), nullptr, &error,
                                                         "key", static_cast<const char*>(key.utf8_str()), nullptr);
        // Does nothing when the call succeeded and left the error null.
        g_clear_error(&error);
        return done;
    }
    bool Load(const wxString& key, wxString& secret) override {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(KettlewiseSchema(), nullptr, &error, "key",
                                                   static_cast<const char*>(key.utf8_str()), nullptr);
        g_clear_error(&error);
        // Null means either no such entry or a failed lookup; the caller's string is left
        // untouched in both cases.
        if (!found) return false;
        secret = wxString::FromUTF8(found);
        // The string belongs to libsecret, whose own function clears the memory before freeing it.
        secret_password_free(found);
        return true;
    }
    bool Remove(const wxString& key) override {
        GError* error = nullptr;
        // Also false when no entry matched, so false does not by itself mean an error.
        const gboolean done = secret_password_clear_sync(KettlewiseSchema(), nullptr, &error, "key",
                                                         static_cast<const char*>(key.utf8_str()), nullptr);
        g_clear_error(&error);
        return done;
    }
    bool KeepsAcrossRuns() const override { return true; }
};
}  // namespace

std::unique_ptr<SecretStore> OpenDesktopSecretStore() {
    if (!SecretServiceAnswers()) return nullptr;
    return std::make_unique<LibsecretStore>();
}
