/*
 * Runs one server call from the request to the caller's callbacks. load packs the callbacks and
 * the log texts into a Call, and the HTTP answer goes to onReply or onFail. Both write the blanked
 * text to the log first, then give the sync callback its value, then report the outcome. Neither
 * needs the loader itself, since what they use travels in the Call.
 */
#include "data/server/DataLoader.h"

#include "data/server/Secrets.h"
#include "data/server/ServerReply.h"
#include "global/Log.h"

namespace {

// First HTTP status that is the server's failure rather than an answer.
constexpr int HTTP_ERROR_STATUS = 400;

// 5000 characters become the first 4096 and three dots; 4096 stay whole.
std::string shortened(std::string text) {
    if (text.size() > DataLoader::MAX_LOGGED) text = text.substr(0, DataLoader::MAX_LOGGED) + "...";
    return text;
}

}  // namespace

struct DataLoader::Call {
    std::string where;  // address and path, for the log
    std::string loggedVars;
    ResultCallback result;
    FailCallback fail;
    SyncCallback sync;
};

void DataLoader::load(const std::string& urlAddon, const std::optional<HttpFields>& vars,
                      ResultCallback resultCallback, FailCallback failCallback,
                      SyncCallback syncResponseCallback, Guard owner) const {
    // The fields are described before request_ adds the loader's token, so loggedVars holds just
    // the caller's own variables.
    Call call{url_ + urlAddon, Secrets::describeFields(vars.value_or(HttpFields{})),
              std::move(resultCallback), std::move(failCallback), std::move(syncResponseCallback)};
    // The lambda does not capture this, so a temporary loader from the factory may be gone when
    // the reply comes.
    request_.load(
        urlAddon, vars,
        [call = std::move(call)](const HttpResult& reply) {
            // Both tests are needed: a 404 can come without a transport error.
            if (reply.ok() && reply.status < HTTP_ERROR_STATUS)
                onReply(call, reply);
            else
                onFail(call, reply);
        },
        std::move(owner));
}

void DataLoader::onReply(const Call& call, const HttpResult& reply) {
    const std::string body = reply.text();
    Log::print("\n\n\nServer response\nfrom " + call.where + " (" + call.loggedVars + ") -=>\n\n" +
                   shortened(Secrets::blankInText(body)) + "\n",
               Log::CND_SERVER_DATA);
    ServerReply read = ServerReply::read(body);
    // This message is cut to the log's limit before the fail callback receives it.
    if (read.error && read.error->id == ServerError::PARSE_ERROR)
        read.error->message = shortened(read.error->message);
    if (call.sync) {
        if (read.invalidSyncResult) error("invalid SYNCH_RESULT response");
        call.sync(read.syncResult);
    }
    // An error wins over data: with both present, only the fail callback runs.
    if (read.error) {
        if (call.fail) call.fail(*read.error);
    } else if (call.result && read.data) {
        call.result(*read.data);
    }
}

void DataLoader::onFail(const Call& call, const HttpResult& reply) {
    Log::print("\n\n\n3:Server fail response\nfrom " + call.where + " -=>\n\n" +
                   shortened(Secrets::blankInText(reply.text())) + "\n",
               Log::CND_SERVER_DATA);
    // This code stays in force for HttpError::other.
    int code = ServerError::UNKNOWN_ERROR;
    switch (reply.error) {
        case HttpError::none:  // an answer with an error status of HTTP
        case HttpError::noConnection:
        case HttpError::refused:
        case HttpError::timeout:
            code = ServerError::IO_ERROR;
            Log::print("IOError: " + (reply.errorText.empty() ? "HTTP status " + std::to_string(reply.status)
                                                              : reply.errorText),
                       Log::CND_SERVER_DATA);
            break;
        case HttpError::security:
            code = ServerError::SECURITY_ERROR;
            Log::print("SecurityError: " + reply.errorText, Log::CND_SERVER_DATA);
            break;
        case HttpError::other: break;
    }
    if (call.sync) call.sync(std::nullopt);
    if (call.fail) call.fail(ServerError(code));
}
