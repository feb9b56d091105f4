#include "platform/host/SecretStore.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;
using Backend = SecretStore::Backend;

std::optional<Backend>& chosen() {
    static std::optional<Backend> backend;
    return backend;
}

const SecretSchema* schema() {
    static const SecretSchema s = {"tarvolin.Secret",
                                   SECRET_SCHEMA_NONE,
                                   {{"storage", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &s;
}

std::string storageKey() { return Files::storageDir().lexically_normal().string(); }

std::string takeError(GError* error) {
    std::string text = error->message ? error->message : "keyring error";
    g_error_free(error);
    return "Keyring: " + text;
}

// Without a session bus the keyring cannot answer, and asking would only wait for a time-out.
bool sessionBusExists() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && address[0]) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    return runtime && runtime[0] && ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0;
}

struct KeyringLookup {
    std::optional<std::string> value;
    std::string error;
};

KeyringLookup keyringGet(std::string_view name) {
    GError* error = nullptr;
    const std::string key = storageKey();
    const std::string n(name);
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "storage", key.c_str(), "name",
                                               n.c_str(), nullptr);
    if (error) return {std::nullopt, takeError(error)};
    if (!found) return {};
    KeyringLookup result{std::string(found), ""};
    secret_password_free(found);
    return result;
}

FileResult keyringSet(std::string_view name, std::string_view value) {
    const KeyringLookup old = keyringGet(name);
    if (!old.error.empty()) return FileResult::failure(old.error);
    if (old.value == value) return {};
    GError* error = nullptr;
    const std::string key = storageKey();
    const std::string n(name);
    const std::string v(value);
    const std::string label = "Tarvolin 2: " + n;
    secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), v.c_str(), nullptr, &error,
                               "storage", key.c_str(), "name", n.c_str(), nullptr);
    if (error) return FileResult::failure(takeError(error));
    return {"", true};
}

FileResult keyringRemove(std::string_view name) {
    GError* error = nullptr;
    const std::string key = storageKey();
    const std::string n(name);
    const gboolean removed = secret_password_clear_sync(schema(), nullptr, &error, "storage", key.c_str(),
                                                        "name", n.c_str(), nullptr);
    if (error) return FileResult::failure(takeError(error));
    return {"", removed != FALSE};
}

json fileSecrets() {
    const auto text = Files::readText(Files::Root::storage, SecretStore::FILE_NAME);
    if (!text) return json::object();
    json secrets = json::parse(*text, nullptr, false);
    if (secrets.is_object()) return secrets;
    // Kept for whoever wants to look; the player logs in again.
    Files::keepDamaged(SecretStore::FILE_NAME);
    return json::object();
}

FileResult saveFileSecrets(const json& secrets) {
    return Files::save(SecretStore::FILE_NAME, secrets.dump(1, '\t', false, json::error_handler_t::replace),
                       Files::PRIVATE_MODE);
}

}  // namespace

SecretStore::Backend SecretStore::backend() {
    const std::optional<Backend>& choice = chosen();
    return choice ? *choice : chooseBackend();
}

SecretStore::Backend SecretStore::chooseBackend() {
    // One question decides: a keyring that fails to answer it is not asked again.
    std::optional<Backend>& choice = chosen();
    choice = Backend::file;
    if (sessionBusExists() && keyringGet("token").error.empty()) choice = Backend::keyring;
    return *choice;
}

std::string_view SecretStore::backendName() {
    return backend() == Backend::keyring ? "the desktop keyring" : "a file readable by its owner only";
}

void SecretStore::useFileBackend() { chosen() = Backend::file; }

std::optional<std::string> SecretStore::get(std::string_view name) {
    if (backend() == Backend::keyring) return keyringGet(name).value;
    const json secrets = fileSecrets();
    const auto it = secrets.find(name);
    if (it == secrets.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

FileResult SecretStore::set(std::string_view name, std::string_view value) {
    if (backend() == Backend::keyring) return keyringSet(name, value);
    json secrets = fileSecrets();
    const auto it = secrets.find(name);
    if (it != secrets.end() && it->is_string() && it->get<std::string>() == value) return {};
    secrets[std::string(name)] = std::string(value);
    return saveFileSecrets(secrets);
}

FileResult SecretStore::remove(std::string_view name) {
    if (backend() == Backend::keyring) return keyringRemove(name);
    json secrets = fileSecrets();
    if (secrets.erase(std::string(name)) == 0) return {};
    return saveFileSecrets(secrets);
}
