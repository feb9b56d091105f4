/*
 * Checks a reply body in a fixed order, where the first check to fail decides the error: parsing
 * and depth, then the presence of data and status, then the value of status. syncResult is read
 * before the envelope checks, so a refused reply still hands it on.
 */
#include "data/server/ServerReply.h"

#include <climits>

#include "data/model/JsonRead.h"

ServerReply ServerReply::read(std::string_view body) {
    ServerReply reply;
    auto parsed = JsonRead::parse(body);
    if (!parsed || parsed->is_null() || !JsonRead::depthWithin(*parsed, MAX_DEPTH)) {
        reply.error =
            ServerError(ServerError::PARSE_ERROR, std::nullopt, "Error parsing\n" + std::string(body));
        return reply;
    }
    const nlohmann::json& envelope = *parsed;
    if (const nlohmann::json* sync = JsonRead::find(envelope, "syncResult")) {
        const std::optional<std::int64_t> exact =
            sync->is_number_integer() ? JsonRead::toExactInt(*sync, INT_MIN, INT_MAX) : std::nullopt;
        if (exact)
            reply.syncResult = static_cast<int>(*exact);
        else
            reply.invalidSyncResult = true;
    }
    const nlohmann::json* data = JsonRead::find(envelope, "data");
    const bool hasStatus = envelope.is_object() && envelope.contains("status");
    if (!data || !hasStatus) {
        reply.error = ServerError(ServerError::DATA_ERROR);
        return reply;
    }
    // operator[] on a const object needs the key to exist, which the check above ensures. A status
    // of 0 or 0.0 passes; 1, "0" and null are refused.
    const nlohmann::json& status = envelope["status"];
    if (!status.is_number() || status.get<double>() != 0) {
        reply.error = ServerError(ServerError::STATUS_ERROR, *data);
        return reply;
    }
    reply.data = *data;
    return reply;
}
