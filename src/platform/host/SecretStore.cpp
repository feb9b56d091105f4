/*
 * Remembers each secret in memory and passes changes to one of two stores: a JSON file written
 * within the call, or the desktop keyring through libsecret. A first lookup blocks until the store
 * answers; keyring changes instead go from change() to a queue, from which startNext() sends one,
 * and answered() takes the reply and sends the next. The replies arrive only while GLib's main
 * context is run, so update() must be called for the queue to move. The state sits in
 * function-local statics without locks, so the code relies on being called from one thread.
 */
#include "platform/host/SecretStore.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using json = nlohmann::json;
using Backend = SecretStore::Backend;

// Empty until a backend is picked; from then on backend() repeats the choice without asking.
std::optional<Backend>& chosen() {
    static std::optional<Backend> backend;
    return backend;
}

const SecretSchema* schema() {
    // libsecret reads the attribute list up to the entry whose name is null, so that entry must
    // stay last.
    static const SecretSchema s = {"tarvolin.Secret",
                                   SECRET_SCHEMA_NONE,
                                   {{"storage", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &s;
}

// Normalised as text, so that a/./b and a/b give one key. The keyring finds earlier secrets by
// exactly this string, so a change in how it is formed would lose them.
std::string storageKey() { return Files::storageDir().lexically_normal().string(); }

// Takes ownership of error, which must not be null, and frees it once its text is copied.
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

// Blocks until the keyring replies. The result has three forms: a value, neither value nor error
// when the keyring holds no such secret, or an error alone.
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

json fileSecrets() {
    const auto text = Files::readText(Files::Root::storage, SecretStore::FILE_NAME);
    if (!text) return json::object();
    // Exceptions are off, so text that is not JSON comes back as a discarded value and fails the
    // object check like any other wrong type.
    json secrets = json::parse(*text, nullptr, false);
    if (secrets.is_object()) return secrets;
    // Kept for whoever wants to look; the player logs in again.
    Files::keepDamaged(SecretStore::FILE_NAME);
    return json::object();
}

FileResult saveFileSecrets(const json& secrets) {
    // Bytes that are not valid UTF-8 are replaced, where the default handling would throw.
    return Files::save(SecretStore::FILE_NAME, secrets.dump(1, '\t', false, json::error_handler_t::replace),
                       Files::PRIVATE_MODE);
}

// What the store holds as far as this process knows, by storage directory and name. An entry is
// either in the store or on its way there; one whose change failed is dropped, so that the next
// change of it is written again.
struct Known {
    // None is knowledge too: the secret is absent or being removed, which spares asking again.
    std::optional<std::string> value;
    bool stored = false;
};

struct Change {
    std::string key, storage, name;
    std::optional<std::string> value;  // none: remove
    SecretStore::Failed failed;
    Guard owner;
};

std::map<std::string, Known>& known() {
    static std::map<std::string, Known> entries;
    return entries;
}

// The changes waiting for the keyring, oldest first, at most one for each key, and the one it
// is answering now.
std::deque<Change>& waiting() {
    static std::deque<Change> changes;
    return changes;
}
std::optional<Change>& answering() {
    static std::optional<Change> change;
    return change;
}

// Without the line break, directory /ab with name c and directory /a with name bc would share a
// key.
std::string keyOf(std::string_view name) { return storageKey() + '\n' + std::string(name); }

void startNext();

void answered(GError* error) {
    std::optional<Change>& now = answering();
    if (!now) return;
    Change change = std::move(*now);
    // Emptied before the callback below runs: a callback that sets a secret reaches startNext(),
    // which does nothing while a change is being answered.
    now.reset();
    const auto entry = known().find(change.key);
    // A later change may have altered the entry since this one was sent; its outcome then says
    // nothing about the newer value.
    const bool current = entry != known().end() && entry->second.value == change.value;
    if (!error) {
        if (current) entry->second.stored = true;
    } else {
        const std::string why = takeError(error);
        const bool again = std::any_of(waiting().begin(), waiting().end(),
                                       [&](const Change& c) { return c.key == change.key; });
        // The entry stays while a later change of the same key waits. Set a, then b, then a again:
        // the failed first a equals the entry, but the queued a may still succeed. Erasing comes
        // before the callback, so that setting the same value there is not taken for a repeat.
        if (current && !again) known().erase(entry);
        if (change.failed && change.owner.alive()) change.failed(why);
    }
    startNext();
}

void onStored(GObject*, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    secret_password_store_finish(result, &error);
    answered(error);
}

void onCleared(GObject*, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    secret_password_clear_finish(result, &error);
    answered(error);
}

void startNext() {
    std::optional<Change>& now = answering();
    // With at most one request at the keyring, a reply needs no identification: it belongs to the
    // change in answering().
    if (now || waiting().empty()) return;
    const Change& c = now.emplace(std::move(waiting().front()));
    waiting().pop_front();
    if (c.value) {
        const std::string label = "Tarvolin 2: " + c.name;
        secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), c.value->c_str(), nullptr,
                              onStored, nullptr, "storage", c.storage.c_str(), "name", c.name.c_str(),
                              nullptr);
    } else {
        secret_password_clear(schema(), nullptr, onCleared, nullptr, "storage", c.storage.c_str(), "name",
                              c.name.c_str(), nullptr);
    }
}

}  // namespace

SecretStore::Backend SecretStore::backend() {
    const std::optional<Backend>& choice = chosen();
    return choice ? *choice : chooseBackend();
}

SecretStore::Backend SecretStore::chooseBackend() {
    // One question decides: a keyring that fails to answer it is not asked again.
    std::optional<Backend>& choice = chosen();
    // The file stands unless the keyring answers below. Remembered values and queued changes
    // belong to the earlier choice and are forgotten; a request already sent still gets its reply
    // in answered().
    choice = Backend::file;
    known().clear();
    waiting().clear();
    // A secret that is not there is still an answer; only an error rules the keyring out.
    if (sessionBusExists() && keyringGet("token").error.empty()) choice = Backend::keyring;
    return *choice;
}

std::string_view SecretStore::backendName() {
    return backend() == Backend::keyring ? "the desktop keyring" : "a file readable by its owner only";
}

void SecretStore::useFileBackend() {
    chosen() = Backend::file;
    known().clear();
    waiting().clear();
}

std::optional<std::string> SecretStore::get(std::string_view name) {
    const std::string key = keyOf(name);
    // Also covers a value still on its way to the keyring, so get() sees a set() at once.
    if (const auto it = known().find(key); it != known().end()) return it->second.value;
    std::optional<std::string> value;
    if (backend() == Backend::keyring) {
        KeyringLookup found = keyringGet(name);
        // Not remembered, so the next get() asks the keyring again.
        if (!found.error.empty()) return std::nullopt;
        value = std::move(found.value);
    } else {
        const json secrets = fileSecrets();
        const auto it = secrets.find(name);
        if (it != secrets.end() && it->is_string()) value = it->get<std::string>();
    }
    // Absence is remembered as well; a value in the file that is not a string counts as absent.
    known()[key] = {value, true};
    return value;
}

namespace {

// Reads the whole file, changes one entry and writes everything back. Setting an unchanged value
// or removing a missing one succeeds without a write.
FileResult writeFile(std::string_view name, const std::optional<std::string>& value) {
    json secrets = fileSecrets();
    const auto it = secrets.find(name);
    if (value) {
        if (it != secrets.end() && it->is_string() && it->get<std::string>() == *value) return {};
        secrets[std::string(name)] = *value;
    } else {
        if (it == secrets.end()) return {};
        secrets.erase(it);
    }
    return saveFileSecrets(secrets);
}

void change(std::string_view name, std::optional<std::string> value, SecretStore::Failed failed,
            Guard owner) {
    const std::string key = keyOf(name);
    // A name with no entry here is not taken as absent, so removing one that was never read still
    // goes to the store.
    if (const auto it = known().find(key); it != known().end() && it->second.value == value) return;
    if (SecretStore::backend() == SecretStore::Backend::file) {
        const FileResult written = writeFile(name, value);
        if (!written.ok()) {
            // Forgotten before the callback, so that the next get() reads the file and the same
            // value can be set again.
            known().erase(key);
            if (failed) failed(written.error);
            return;
        }
        known()[key] = {std::move(value), true};
        return;
    }
    // Recorded before the keyring has it, so that get() returns the new value meanwhile;
    // answered() later confirms or drops it.
    known()[key] = {value, false};
    Change next{key, storageKey(), std::string(name), std::move(value), std::move(failed), std::move(owner)};
    // Only the last value of a secret matters; one already being answered is followed by this.
    const auto queued =
        std::find_if(waiting().begin(), waiting().end(), [&](const Change& c) { return c.key == key; });
    // The replacement keeps the older change's place in the queue, and the older callback is
    // dropped with its value. If a is being answered when b and then c are set, only a and c are
    // written.
    if (queued != waiting().end()) {
        *queued = std::move(next);
    } else {
        waiting().push_back(std::move(next));
    }
    startNext();
}

}  // namespace

void SecretStore::set(std::string_view name, std::string_view value, Failed failed, Guard owner) {
    change(name, std::string(value), std::move(failed), std::move(owner));
}

void SecretStore::remove(std::string_view name, Failed failed, Guard owner) {
    change(name, std::nullopt, std::move(failed), std::move(owner));
}

void SecretStore::update() {
    // Each turn below handles what is ready without blocking, and the limit of 64 keeps a busy
    // context from holding the frame.
    if (!pending()) return;
    // The keyring's answers come through GLib's own loop, which nothing else here runs.
    for (int i = 0; i < 64 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    startNext();
}

bool SecretStore::pending() { return answering() || !waiting().empty(); }

// Changes still pending when the time is up are left as they are, without a call to their
// callbacks. The short sleep keeps the wait from spinning, since update() does not block.
void SecretStore::finish(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (pending() && std::chrono::steady_clock::now() < end) {
        update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
