// Banana gifts: a player sends some of their bananas; the receiver claims them with the id of a
// post on their Facebook feed, which the server looks up on its own stand-in feed.

#include "devserver/DevWorld.h"

namespace devserver {

// Takes nothing from the sender: giftCreate has paid before it calls, while any other caller
// creates the bananas.
int DevWorld::addGift(int senderId, int receiverId, int bananas) {
    DevGift gift{nextGiftId_++, senderId, receiverId, bananas, false};
    gifts_.push_back(gift);
    // This counter follows the unclaimed gifts, and giftGet lowers it again. A receiver without a
    // record is skipped, yet the gift is kept.
    if (DevUser* receiver = user(receiverId)) ++receiver->userBananaGift;
    return gift.id;
}

GameReply DevWorld::giftList(Call& call) {
    json list = json::array();
    for (const auto& g : gifts_) {
        if (g.receiverId != call.userId || g.claimed) continue;
        const DevUser* sender = user(g.senderId);
        list.push_back(
            {{"id", g.id}, {"senderName", sender ? sender->userName : "?"}, {"bananasAmount", g.bananas}});
    }
    return GameReply::ok({{"gifts", list}});
}

GameReply DevWorld::giftCreate(Call& call) {
    DevUser& sender = users_[call.userId];
    const auto receiverId = intField(call.form, "receiverId");
    const auto bananas = intField(call.form, "bananas");
    // The order matters: both numbers must be present before they are dereferenced.
    if (!receiverId || !bananas || *bananas <= 0 || !user(*receiverId) || *receiverId == call.userId)
        return GameReply::refuse({Code::GENERIC});
    // A sender may give everything: with 5 bananas, a gift of 5 passes and leaves 0.
    if (sender.bananas < *bananas) return GameReply::refuse({Code::NOT_ENOUGH_BANANAS});
    sender.bananas -= *bananas;
    const int giftId = addGift(call.userId, *receiverId, *bananas);
    record(sender, Cause::giftSent, Side::sender, 0, giftId);
    return GameReply::ok({{"userData", sender.toJson()}});
}

GameReply DevWorld::giftGet(Call& call) {
    DevUser& receiver = users_[call.userId];
    const auto giftId = intField(call.form, "giftId");
    for (auto& g : gifts_) {
        // A missing id, another player's gift and a claimed one all end in the refusal below the
        // loop, so a gift pays out once.
        if (!giftId || g.id != *giftId || g.receiverId != call.userId || g.claimed) continue;
        // Checked before anything changes, so a claim refused here leaves the gift open for
        // another try. Without a postExists callback no claim succeeds.
        if (!postExists || !postExists(field(call.form, "fbToken"), field(call.form, "fbPostId")))
            return GameReply::refuse({Code::GENERIC});
        g.claimed = true;
        receiver.bananas += g.bananas;
        record(receiver, Cause::giftClaimed, Side::receiver, 0, g.id);
        receiver.userBananaGift = std::max(0, receiver.userBananaGift - 1);
        return GameReply::ok({{"userData", receiver.toJson()}});
    }
    return GameReply::refuse({Code::GENERIC});
}

}  // namespace devserver
