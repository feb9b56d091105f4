/*
 * Reaches the Facebook client of Services through one shared object. init() hands the client a
 * saved token; a login that comes back goes to the caller, and anything else leads to login(),
 * which opens the login page and passes the caller's callback on to the client. login() places the
 * page by the offset that init() stored, which is 0 until then.
 */
#include "engine/social/FacebookAPI.h"

#include <stdexcept>

#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/display/Stage.h"
#include "platform/services/FacebookLoginPanel.h"
#include "platform/services/Services.h"

namespace {
bool constructionPermitted = false;
}  // namespace

FacebookAPI& FacebookAPI::getInstance() {
    static FacebookAPI& instance = []() -> FacebookAPI& {
        // Raised just around the making of the static, which is how the public constructor tells
        // this call from others.
        constructionPermitted = true;
        static FacebookAPI made;
        constructionPermitted = false;
        return made;
    }();
    return instance;
}

FacebookAPI::FacebookAPI() {
    if (!constructionPermitted) throw std::logic_error(REFUSAL);
}

std::vector<std::string> FacebookAPI::permissions() const {
    if (iOS) return {"publish_stream", "read_stream"};
    return {"publish_stream", "read_stream", "email"};
}

void FacebookAPI::init(Callback callback, std::optional<std::string> accessToken, int yOffset) {
    // An empty saved token counts as none.
    if (accessToken && accessToken->empty()) accessToken.reset();
    // Stored before the request, since login() reads it when the client's answer leads there.
    yOffset_ = yOffset;
    Services::facebook().init(accessToken,
                              [this, callback = std::move(callback)](std::optional<FacebookLogin> result,
                                                                     const std::optional<std::string>&) {
                                  // A refused or missing token goes to the login page without telling the
                                  // caller.
                                  if (result)
                                      callback(std::move(result), std::nullopt);
                                  else
                                      login(callback);
                              });
}

void FacebookAPI::login(Callback callback) {
    Log::print("Facebook LOGIN", Log::CNF_FB);
    Stage* stage = AppContext::singleton().stage;
    if (!stage) {
        callback(std::nullopt, "No stage to show the login page on");
        return;
    }
    // The page takes the stage below the offset: on a stage 320 wide and 480 high, an offset of 40
    // gives a top of 40 and a height of 440.
    const Rect viewport{0, static_cast<float>(yOffset_), static_cast<float>(stage->stageWidth()),
                        static_cast<float>(stage->stageHeight() - yOffset_)};
    Services::facebook().login(*stage, viewport, permissions(), std::move(callback));
}

void FacebookAPI::post(const HttpFields& obj, PostCallback callback) {
    Services::facebook().request("me/feed", obj, "POST", std::move(callback));
}

FacebookLoginPanel* FacebookAPI::getWebView() const { return Services::facebook().loginPanel(); }

void FacebookAPI::dispose() { Services::facebook().closeLogin(); }
