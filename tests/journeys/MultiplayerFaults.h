#pragma once
// What the multiplayer fault journeys share: the faults of the network that every request is
// tried under, and the ways to make one hit the request that matters or to make its reply late.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/challenges/ChallengeModel.h"
#include "data/model/MapData.h"
#include "journeys/MultiplayerJourney.h"
#include "platform/controls/List.h"
#include "platform/display/TextField.h"
#include "ui/screen/BaseScr.h"
#include "ui/screen/InterscreenData.h"

struct NetworkFault {
    const char* name;
    std::function<void(devserver::DevServer&)> inject;
    // The server did the work, and only its answer was spoilt on the way.
    bool done = false;
};

// A refusal, a garbled reply, a dropped connection and a server error.
inline const std::vector<NetworkFault>& networkFaults() {
    using Fault = devserver::DevServer::Fault;
    static const std::vector<NetworkFault> all{
        {"refusal",
         [](devserver::DevServer& s) { s.replyNext(R"({"status":1,"data":{"error":[{"code":615811}]}})"); }},
        {"garbled", [](devserver::DevServer& s) { s.inject(Fault::garble); }, true},
        {"dropped", [](devserver::DevServer& s) { s.inject(Fault::drop); }},
        {"server error", [](devserver::DevServer& s) { s.inject(Fault::error500); }},
    };
    return all;
}

// Every fault, and first a null that stands for a reply that comes late.
inline std::vector<const NetworkFault*> faultsAndLate() {
    std::vector<const NetworkFault*> cases{nullptr};
    for (const NetworkFault& fault : networkFaults()) cases.push_back(&fault);
    return cases;
}

class MultiplayerFaultsJourney : public MultiplayerJourney {
protected:
    static constexpr std::chrono::milliseconds LATE{1500};

    bool overlayUp() {
        auto* s = dynamic_cast<BaseScr*>(ctx().scrCtrl->activeScreen());
        return s && s->hasWaitingOverlay();
    }
    // A private challenge both have played, which the player has just finished.
    void finishedChallenge(int me, int rival) {
        const int id = online.server.withWorld([&](devserver::DevWorld& w) {
            devserver::DevChallenge c;
            c.bet = 300;
            c.senderId = rival;
            c.receiverId = me;
            c.accepted = true;
            c.mapData = OnlineWorld::level(5);
            c.levelNum = 5;
            c.senderResult = OnlineWorld::result(3, 40000);
            c.receiverResult = OnlineWorld::result(1, 20000);
            const int added = w.addChallenge(c);
            w.screenshots[added] = {};
            return added;
        });
        ChallengeModel& incoming = ctx().interscreenData->currentChallengeIncoming;
        incoming = ChallengeModel();
        incoming.id = id;
        incoming.type = ChallengeType::PRIVATE;
        game->expectError("Could not download preview");
    }
    // Touches the thing without the check of a tap, as a second impatient touch would.
    void touchAgain(std::string_view what) {
        if (DisplayObject* d = game->find(what)) {
            const Point at = d->getBounds(nullptr).center();
            game->touch(at.x, at.y);
        }
    }
    // The fault, or a late reply when there is none, hits the next request.
    static void onNextRequest(devserver::DevServer& s, const NetworkFault* fault) {
        if (fault)
            fault->inject(s);
        else
            s.inject(devserver::DevServer::Fault::delay, 1, LATE);
    }
    // The fault, or a late reply, hits the request after the next one.
    static void onSecondRequest(devserver::DevServer& s, const NetworkFault* fault) {
        s.inject(devserver::DevServer::Fault::delay, 1, std::chrono::milliseconds(0));
        onNextRequest(s, fault);
    }
    // Leaves for the main menu while the reply is on its way, as the application does when it
    // sends the player elsewhere, and lets the reply come: it must show nothing there.
    void leaveBeforeTheReply() {
        ctx().scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
        OnlineWorld::pump(
            *game, [] { return false; }, 2.5);
        EXPECT_EQ(screen(), ScreenIds::MAINMENU_SCREEN);
        EXPECT_FALSE(game->find("(tap to continue)"));
    }
    // The game being prepared, level 14 with this bet, as the campaign map and the new-game
    // screen leave it.
    void prepareNewGame(int bet) {
        ChallengeModel& outgoing = ctx().interscreenData->currentChallengeOutgoing;
        outgoing.setMapData(MapData::fromJSON(OnlineWorld::level(14).dump()));
        outgoing.bet = bet;
    }
    // How many challenges the server holds that this player sent or published.
    int sentBy(int userId) {
        return online.server.withWorld([&](devserver::DevWorld& w) {
            return static_cast<int>(
                std::count_if(w.challenges().begin(), w.challenges().end(),
                              [&](const auto& c) { return c.second.senderId == userId; }));
        });
    }
    // Every text of the list's rows keeps its letters in its box and the box inside the row.
    static void expectTextsInsideRows(const ListBase& list) {
        for (int i = 0; i < list.itemCount(); ++i) {
            auto* row = dynamic_cast<DisplayObjectContainer*>(list.rendererAt(i));
            ASSERT_TRUE(row) << "no row " << i;
            const Rect rowBounds = row->getBounds(nullptr);
            for (int k = 0; k < row->numChildren(); ++k) {
                auto* text = dynamic_cast<TextField*>(row->getChildAt(k));
                if (!text || text->text().empty()) continue;
                SCOPED_TRACE(text->text());
                const Rect box = text->getBounds(nullptr);
                EXPECT_LE(box.x + box.width, rowBounds.x + rowBounds.width + 0.5f);
                // The letters, in the stage's units, within their box but for a letter's overhang.
                const Rect glyphs = text->textBounds();
                const float toStage = box.width / text->boxWidth(), overhang = text->renderedSize() / 4;
                EXPECT_GE(box.x + glyphs.x * toStage, box.x - overhang);
                EXPECT_LE(box.x + (glyphs.x + glyphs.width) * toStage, box.x + box.width + overhang);
            }
        }
    }
    // The public room, and the popup of this publisher's game at rest with its " Play ".
    bool openPublicGameOf(std::string_view publisher) {
        ctx().scrCtrl->showScreen(ScreenIds::PUBLIC_ROOM_SCREEN);
        if (!shows("UPLOADER")) return false;
        game->wait(1);
        tapWhenShown(publisher);
        if (!shows(" Play ")) return false;
        game->wait(1);
        return true;
    }
    // The fault's message is shown and closed; no overlay stays behind it.
    void expectMessageClosed() {
        EXPECT_TRUE(shows("(tap to continue)"));
        tapToContinue();
        EXPECT_FALSE(game->find("(tap to continue)"));
        EXPECT_FALSE(overlayUp());
    }
};
