/*
 * Turns a code, an optional reply and a text into a failure value and answers questions about it.
 * The constructor stores only blanked copies, so the readers and toString never see the originals.
 * The code list is read anew from optionalData for each question. No list and an empty list differ
 * throughout: without a list the answer falls back to id, with an empty one it does not.
 */
#include "data/server/ServerError.h"

#include <cstdint>

#include "data/model/ErrorTexts.h"
#include "data/model/JsonRead.h"
#include "data/server/Secrets.h"

namespace {

// The entries of a refused reply's error list; an entry without a whole-number code is none.
std::optional<std::vector<std::optional<int>>> listedCodes(const ServerError& e) {
    if (e.id != ServerError::STATUS_ERROR || !e.optionalData) return std::nullopt;
    const nlohmann::json* list = JsonRead::find(*e.optionalData, "error");
    if (!list || !list->is_array()) return std::nullopt;
    std::vector<std::optional<int>> codes;
    for (const auto& entry : *list) {
        const nlohmann::json* code = JsonRead::find(entry, "code");
        // The bounds make the cast to int lossless. An unreadable entry keeps its place as
        // nullopt: [{"code":2},{}] gives {2, nullopt}, which errorCodes shortens to {2} while
        // errorsToMessage still writes two texts.
        const auto exact = code ? JsonRead::toExactInt(*code, INT32_MIN, INT32_MAX) : std::nullopt;
        codes.push_back(exact ? std::optional<int>(static_cast<int>(*exact)) : std::nullopt);
    }
    return codes;
}

}  // namespace

ServerError::ServerError(int id_, std::optional<nlohmann::json> data, const std::string& message_)
    : id(id_), message(Secrets::blankInText(message_)) {
    if (data) optionalData = Secrets::blankInJson(*data);
}

std::string ServerError::getMessageFromErrorCode(int code) { return std::string(ErrorTexts::message(code)); }

std::optional<std::vector<int>> ServerError::errorCodes() const {
    const auto listed = listedCodes(*this);
    if (!listed) return std::nullopt;
    std::vector<int> codes;
    for (const auto& code : *listed)
        if (code) codes.push_back(*code);
    return codes;
}

std::string ServerError::errorsToMessage() const {
    const auto listed = listedCodes(*this);
    if (!listed) return getMessageFromErrorCode(id);
    std::string text;
    for (std::size_t i = 0; i < listed->size(); ++i) {
        if (i > 0) text += "\n";
        // An entry the client cannot read still tells the player that something failed.
        text += getMessageFromErrorCode((*listed)[i].value_or(ErrorTexts::GENERAL));
    }
    return text;
}

bool ServerError::hasErrorCode(int code) const {
    const auto codes = errorCodes();
    // With a list, id is not compared: a refused call whose list holds only 2 matches 2 but not
    // -40, and an empty list matches nothing.
    if (!codes) return id == code;
    for (const int c : *codes)
        if (c == code) return true;
    return false;
}

std::string ServerError::toString() const {
    std::string text = "ServerError #" + std::to_string(id);
    if (!message.empty()) text += ": " + message;
    // By default dump throws on invalid UTF-8. The replace handler writes a substitute character
    // instead, so describing a failure does not raise another.
    if (optionalData)
        text +=
            "\noptionalData=" + optionalData->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text;
}
