/*
 * Runs the game side of the server: a request arrives as a path and a form, and leaves as a reply
 * or as none for an unknown path. The token picks the player, the journal in "syncData" is applied
 * to that player, and then the handler for the path does its own work. Player changes reach the
 * ledger as differences from the copy taken at the previous entry, so each change must be entered
 * under its cause before the next one happens. For that reason hand-made changes are entered
 * before a request starts, and whatever a handler left unentered is swept up after it.
 */
#include "devserver/DevWorld.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <utility>

namespace devserver {

namespace {

constexpr std::size_t MIN_NAME = 4, MAX_NAME = 20, MIN_PASSWORD = 4, MAX_PASSWORD = 50;
constexpr int MAX_WEAPON_ID = 100;

// Tests bytes against fixed ASCII ranges, so the result does not depend on the locale. An empty
// name passes, which is why registration tests for emptiness first.
bool validName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A "syncId" of the game: "<journal id>:<batch number>"; none for any other text.
std::optional<std::pair<std::string, std::int64_t>> batchOf(const std::string& syncId) {
    // The last colon splits the text, so a journal id may hold colons itself: "a:b:7" gives "a:b"
    // and 7. A text that starts with its only colon has no id and is turned down.
    const auto colon = syncId.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::int64_t number = 0;
    const char* end = syncId.data() + syncId.size();
    const auto [at, fault] = std::from_chars(syncId.data() + colon + 1, end, number);
    // The number must fill the rest of the text and fit 64 bits: "a:", "a:7x" and "a:+7" give
    // none. from_chars does accept a minus sign, so zero and below are excluded here.
    if (fault != std::errc() || at != end || number <= 0) return std::nullopt;
    return std::pair{syncId.substr(0, colon), number};
}

}  // namespace

// Builds the record that register, login and the user list send. Empty email and Facebook ids
// become null, not "". Campaign results go out as a list of "i" and "r" pairs in level order, the
// same shape applyJournal reads. The password, push settings and batch numbers stay out of it.
json DevUser::toJson() const {
    json campaign = json::array();
    for (const auto& [index, stars] : campaignStars) campaign.push_back({{"i", index}, {"r", stars}});
    return {{"userId", id},
            {"userName", userName},
            {"userEmail", email.empty() ? json() : json(email)},
            {"facebookID", facebookId.empty() ? json() : json(facebookId)},
            {"bananas", bananas},
            {"gems", gems},
            {"farmingGamesCount", farmingGamesCount},
            {"unlockedProjectiles", unlockedProjectiles},
            {"projectileSupplyCount", projectileSupplyCount},
            {"campaignResults", campaign},
            {"userBananaGift", userBananaGift}};
}

// Wall clock time in milliseconds since the Unix epoch; it can jump when the system clock is set.
std::int64_t DevWorld::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Uses find and not the index operator, because a lookup must not add the token: handle tells an
// unknown token from one that stands for 0.
std::optional<int> DevWorld::tokenUser(const std::string& token) const {
    const auto it = tokens_.find(token);
    if (it == tokens_.end()) return std::nullopt;
    return it->second;
}

std::optional<GameReply> DevWorld::handle(const std::string& path, const Form& form, int request) {
    // Built once, at the first call. A new path needs a handler with the shared signature and an
    // entry here.
    static const std::map<std::string, Handler> PATHS = {
        {"/auth/token", &DevWorld::authToken},
        {"/config/get", &DevWorld::configGet},
        {"/user/register", &DevWorld::userRegister},
        {"/user/login", &DevWorld::userLogin},
        {"/user/get", &DevWorld::userGet},
        {"/gift/list", &DevWorld::giftList},
        {"/gift/create", &DevWorld::giftCreate},
        {"/gift/get", &DevWorld::giftGet},
        {"/challenge/get", &DevWorld::challengeGet},
        {"/challenge/getPersonalList", &DevWorld::challengePersonalList},
        {"/challenge/getPublicList", &DevWorld::challengePublicList},
        {"/challenge/create", &DevWorld::challengeCreate},
        {"/challenge/accept", &DevWorld::challengeAccept},
        {"/challenge/decline", &DevWorld::challengeDecline},
        {"/challenge/finish", &DevWorld::challengeFinish},
        {"/challenge/view", &DevWorld::challengeView},
        {"/challenge/cancel", &DevWorld::challengeCancel},
        {"/challenge/reactivate", &DevWorld::challengeReactivate},
        {"/challenge/play", &DevWorld::challengePlay},
    };
    const auto route = PATHS.find(path);
    if (route == PATHS.end()) return std::nullopt;

    const std::string token = field(form, "token");
    const bool open = path == "/auth/token" || path == "/config/get";
    const bool signingIn = path == "/user/register" || path == "/user/login";
    auto known = tokenUser(token);
    // A player signs in with the token the game holds, even one this server has not given out.
    if (signingIn && !token.empty() && !known) known = tokens_[token] = 0;
    // Both refusals return before the ledger or the journal is touched, so such a reply carries no
    // syncResult and the game can send the same batch again.
    if (!open && !signingIn && (!known || *known == 0)) return GameReply::refuse({Code::NOT_LOGGED_IN});
    // Only an empty token still gets here, since any other unknown one has just been adopted.
    if (signingIn && !known) return GameReply::refuse({Code::NOT_LOGGED_IN});

    // Must run before request_ and path_ are set: entries for changes made between requests then
    // carry request 0 and an empty path, not those of the request that happens to follow.
    recordAll(Cause::outside);
    request_ = request;
    path_ = path;
    // The user id is fixed here, before the handler runs. A handler that signs a player in changes
    // the token table, not this value, so the code after the handler looks the token up again.
    Call call{form, known.value_or(0), token};
    const auto sync = form.find("syncData");
    std::optional<int> syncResult;
    const std::string syncId = field(form, "syncId");
    const auto applySync = [&](int userId) {
        DevUser& user = users_[userId];
        // A batch applied before, sent again because its reply was lost, is confirmed again and
        // counts once.
        const bool repeated = appliedBefore(user, syncId);
        // A repeated batch short-circuits to 1 without reaching applyJournal; otherwise the result
        // is 1 for a journal that was read and 0 for one that was not.
        syncResult = repeated || applyJournal(user, sync->second);
        const auto batch = batchOf(syncId);
        // The batch number moves on only after a successful application, so a batch that could not
        // be read may come again under the same number.
        if (*syncResult && !repeated && batch && readsSyncIds)
            user.journalBatches[batch->first] = batch->second;
        // An entry is made even when nothing changed, so repeated and unreadable journals show in
        // the ledger too. The pointer leads into the vector and holds only until the next entry is
        // added, so it is filled in at once.
        LedgerEntry* entry = record(user, Cause::sync);
        entry->journal = sync->second;
        entry->syncId = syncId;
        entry->applied = *syncResult && !repeated;
        entry->repeated = repeated;
    };
    // The journal goes first, so the handler works with holdings that already include it. With 50
    // bananas stored and +200 in the journal, the handler sees 250.
    if (sync != form.end() && call.userId > 0) applySync(call.userId);
    GameReply reply = (this->*route->second)(call);
    // A registration makes the player that the journal of the same request belongs to.
    if (sync != form.end() && !syncResult) {
        // Also covers a login on a token that had no player: the handler has tied the token to one
        // by now, and the journal goes to that player. After a refused sign-in the token still
        // stands for 0 and the journal is left alone.
        const auto now = tokenUser(token);
        if (now && *now > 0 && users_.count(*now)) {
            applySync(*now);
            // The new player's record answers as it stands after the journal.
            if (*syncResult && !reply.refused()) reply.data = users_[*now].toJson();
        }
    }
    // A journal that found no player is answered with 0, so the field is present whenever
    // "syncData" was sent.
    if (sync != form.end()) reply.syncResult = syncResult.value_or(0);
    // Catches what the handler changed without entering it under a cause of its own. It must come
    // before request_ and path_ are cleared, so that these entries still name the request.
    recordAll(Cause::unexplained);
    request_ = 0;
    path_.clear();
    return reply;
}

// Compares the player with the copy in ledgerSeen_, adds the difference as an entry and then
// renews the copy. The returned pointer is valid until the ledger grows again.
LedgerEntry* DevWorld::record(const DevUser& user, Cause cause, Side side, int challengeId, int giftId) {
    const auto seen = ledgerSeen_.find(user.id);
    // Stands in for a player the ledger has not met. A default DevUser already holds 1000 bananas,
    // 30 gems, 5 farming games and five projectiles; without clearing these, the starting stock
    // would not count as a change.
    DevUser nothing;
    nothing.id = user.id;
    nothing.bananas = nothing.gems = nothing.farmingGamesCount = 0;
    nothing.unlockedProjectiles.clear();
    LedgerEntry entry;
    entry.userId = user.id;
    entry.cause = cause;
    entry.side = side;
    entry.challengeId = challengeId;
    entry.giftId = giftId;
    entry.request = request_;
    entry.path = path_;
    entry.change = Change::between(seen == ledgerSeen_.end() ? nothing : seen->second, user);
    // The copy must be renewed with each entry, or the next one would count the same change again.
    ledgerSeen_[user.id] = user;
    ledger_.push_back(std::move(entry));
    return &ledger_.back();
}

void DevWorld::recordAll(Cause cause) {
    for (const auto& [id, u] : users_) {
        const auto seen = ledgerSeen_.find(id);
        // A player without a copy is entered even when holding nothing; the others only when
        // something differs.
        if (seen != ledgerSeen_.end() && Change::between(seen->second, u).empty()) continue;
        record(u, cause);
    }
}

// Not const, because pending hand-made changes are entered before the list is handed out. Such
// changes are possible at any time, as user() gives out a pointer that can be written through.
const std::vector<LedgerEntry>& DevWorld::ledger() {
    recordAll(Cause::outside);
    return ledger_;
}

void DevWorld::replyLost(int request) {
    for (auto& entry : ledger_) {
        // Entries of other causes and journals that were not applied under this request stay
        // unmarked.
        if (entry.request == request && entry.cause == Cause::sync && entry.applied)
            entry.confirmationLost = true;
    }
}

// Adds the entry directly and not through record, since nothing changed: the difference stays
// empty and ledgerSeen_ is left as it was. An unknown token is entered as user 0, and a form
// without a journal leaves no entry.
void DevWorld::replyConfirmedUnapplied(int request, const std::string& path, const Form& form) {
    const auto sync = form.find("syncData");
    if (sync == form.end()) return;
    LedgerEntry entry;
    entry.userId = tokenUser(field(form, "token")).value_or(0);
    entry.cause = Cause::sync;
    entry.request = request;
    entry.path = path;
    entry.journal = sync->second;
    entry.applied = false;
    entry.confirmedUnapplied = true;
    ledger_.push_back(std::move(entry));
}

// Relies on batch numbers that rise within a journal. After "a:5", both "a:5" and "a:3" count as
// applied and "a:6" is new. An id that names no batch is never taken for a repeat.
bool DevWorld::appliedBefore(const DevUser& user, const std::string& syncId) const {
    const auto batch = readsSyncIds ? batchOf(syncId) : std::nullopt;
    if (!batch) return false;
    const auto last = user.journalBatches.find(batch->first);
    return last != user.journalBatches.end() && batch->second <= last->second;
}

// Bananas, gems, farming games and supplies are differences added to the stock, with 0 as the
// floor: 1000 bananas and -1200 leave 0. Campaign results and push settings replace what is
// stored. Text that is not a JSON object returns false before anything changes; a missing or
// wrongly typed field is passed over and the rest still counts.
bool DevWorld::applyJournal(DevUser& user, const std::string& syncData) {
    const auto journal = parseObject(syncData);
    if (!journal) return false;
    user.bananas = std::max(0, user.bananas + intAt(*journal, "bananas").value_or(0));
    user.gems = std::max(0, user.gems + intAt(*journal, "gems").value_or(0));
    user.farmingGamesCount =
        std::max(0, user.farmingGamesCount + intAt(*journal, "farmingGamesCount").value_or(0));
    if (const auto it = journal->find("projectileSupplyCount"); it != journal->end() && it->is_array()) {
        // The position in the array is the weapon id. Positions above MAX_WEAPON_ID are ignored,
        // which bounds how far the stored list can grow.
        for (std::size_t id = 0; id < it->size() && id <= MAX_WEAPON_ID; ++id) {
            if (!(*it)[id].is_number_integer()) continue;
            // Fills the gap with zeros: [null, null, 3] on an empty list gives 0, 0, 3.
            if (user.projectileSupplyCount.size() <= id) user.projectileSupplyCount.resize(id + 1, 0);
            user.projectileSupplyCount[id] =
                std::max(0, user.projectileSupplyCount[id] + (*it)[id].get<int>());
        }
    }
    if (const auto it = journal->find("unlockedProjectiles"); it != journal->end() && it->is_array()) {
        for (const auto& id : *it) {
            if (!id.is_number_integer()) continue;
            const int weapon = id.get<int>();
            auto& list = user.unlockedProjectiles;
            // Keeps each weapon in the list once, however often it is sent.
            if (std::find(list.begin(), list.end(), weapon) == list.end()) list.push_back(weapon);
        }
    }
    if (const auto it = journal->find("campaignResults"); it != journal->end() && it->is_array()) {
        for (const auto& entry : *it) {
            const auto index = intAt(entry, "i");
            const auto stars = intAt(entry, "r");
            if (index && stars && *index >= 0) user.campaignStars[*index] = *stars;
        }
    }
    if (const auto id = textAt(*journal, "pushID")) user.pushID = *id;
    if (const auto os = textAt(*journal, "os")) user.os = *os;
    if (const auto enabled = intAt(*journal, "pushEnabled")) user.pushEnabled = *enabled;
    return true;
}

// Checks nothing and enters nothing in the ledger; userRegister does both itself. A player added
// in another way is entered as changed outside at the next look.
int DevWorld::addUser(const std::string& name, const std::string& password, const std::string& email,
                      const std::string& facebookId) {
    DevUser u;
    u.id = nextUserId_++;
    u.userName = name;
    u.password = password;
    u.email = email;
    u.facebookId = facebookId;
    users_[u.id] = u;
    return u.id;
}

// Gives null for an unknown id, where the index operator on users_ would create a player. The
// pointer outlasts later additions, because a map does not move its elements.
DevUser* DevWorld::user(int id) {
    const auto it = users_.find(id);
    return it == users_.end() ? nullptr : &it->second;
}

// Walks through all players and compares exactly, so "Bruno" and "bruno" are two names.
DevUser* DevWorld::userByName(const std::string& name) {
    for (auto& [id, u] : users_) {
        if (u.userName == name) return &u;
    }
    return nullptr;
}

GameReply DevWorld::authToken(Call&) {
    static std::mt19937_64 random{std::random_device{}()};
    std::string token;
    // The counter already separates the tokens made here. The loop covers a token that a game
    // brought along and handle adopted.
    do {
        token = "dev" + std::to_string(++tokenCounter_) + "-" + std::to_string(random());
    } while (tokens_.count(token));
    tokens_[token] = 0;
    return GameReply::ok({{"token", token}});
}

GameReply DevWorld::configGet(Call&) {
    // Until a config is set the value is null, and the reply is then an empty object without
    // "config".
    if (config_.is_object()) return GameReply::ok({{"config", config_}});
    return GameReply::ok(json::object());
}

// Gathers the faults of name, email and password before refusing, with at most one code for the
// form of each: name "ab" with no email and no password gives three codes on a device that is not
// iOS.
GameReply DevWorld::userRegister(Call& call) {
    const std::string name = field(call.form, "userName"), email = field(call.form, "userEmail");
    const std::string password = field(call.form, "userPassword"),
                      facebookId = field(call.form, "userFacebookId");
    std::vector<int> codes;
    if (name.empty())
        codes.push_back(Code::USERNAME_REQUIRED);
    else if (name.size() < MIN_NAME)
        codes.push_back(Code::USERNAME_TOO_SHORT);
    else if (name.size() > MAX_NAME)
        codes.push_back(Code::USERNAME_TOO_LONG);
    else if (!validName(name))
        codes.push_back(Code::USERNAME_CHARACTERS);
    else if (userByName(name))
        codes.push_back(Code::USERNAME_TAKEN);
    // An iOS device registers without an address.
    const auto journal = parseObject(field(call.form, "syncData"));
    const bool fromIOS = journal && textAt(*journal, "os") == "iOS";
    // With a Facebook id neither address nor password is asked for, but an address that is given
    // must still be free.
    if (facebookId.empty()) {
        if (email.empty() && !fromIOS)
            codes.push_back(Code::EMAIL_REQUIRED);
        else if (!email.empty() && email.find('@') == std::string::npos)
            codes.push_back(Code::EMAIL_INVALID);
        if (password.empty())
            codes.push_back(Code::PASSWORD_REQUIRED);
        else if (password.size() < MIN_PASSWORD)
            codes.push_back(Code::PASSWORD_TOO_SHORT);
        else if (password.size() > MAX_PASSWORD)
            codes.push_back(Code::PASSWORD_TOO_LONG);
    }
    for (const auto& [id, u] : users_) {
        if (!email.empty() && u.email == email) codes.push_back(Code::EMAIL_TAKEN);
    }
    if (!codes.empty()) return GameReply::refuse(codes);
    const int id = addUser(name, password, email, facebookId);
    // Ties the token to the new player. handle reads this after the call to find whom the journal
    // belongs to.
    tokens_[call.token] = id;
    // Entered now, before the journal, so that the starting stock and the journal's changes end up
    // in separate entries.
    record(users_[id], Cause::registration);
    return GameReply::ok(users_[id].toJson());
}

GameReply DevWorld::userLogin(Call& call) {
    const std::string facebookId = field(call.form, "userFacebookId");
    for (auto& [id, u] : users_) {
        // A Facebook id, when sent, decides alone; name and password are compared only without
        // one. The first match by user id wins.
        const bool match = facebookId.empty() ? u.userName == field(call.form, "userName") &&
                                                    u.password == field(call.form, "userPassword")
                                              : u.facebookId == facebookId;
        if (!match) continue;
        tokens_[call.token] = id;
        return GameReply::ok(u.toJson());
    }
    return GameReply::refuse({Code::LOGIN_FAILED});
}

GameReply DevWorld::userGet(Call& call) {
    json list = json::array();
    // The presence of the field counts, not its value: the answer is a list with the caller's own
    // record.
    if (call.form.count("userId")) {
        list.push_back(users_[call.userId].toJson());
        return GameReply::ok(list);
    }
    // A negative count becomes 0 and gives an empty list; a missing or unreadable one gives 80.
    const int count = std::clamp(intField(call.form, "count").value_or(80), 0, 1000);
    const int offset = std::max(0, intField(call.form, "offset").value_or(0));
    const std::string search = field(call.form, "search");
    int skipped = 0;
    for (const auto& [id, u] : users_) {
        if (static_cast<int>(list.size()) >= count) break;
        if (!search.empty() && u.userName.find(search) == std::string::npos) continue;
        // Only players that match the search use up the offset. With five matches, offset 2 and
        // count 2, the third and fourth are listed.
        if (skipped++ < offset) continue;
        list.push_back(u.toJson());
    }
    return GameReply::ok(list);
}

}  // namespace devserver
