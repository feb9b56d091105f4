// The sample data of `make devserver`: enough to log in, find opponents, play public games and
// claim gifts by hand. Every password is "monkey".

#include "devserver/DevServer.h"

namespace devserver {

namespace {

// A small level: a wooden tower on a stone base sheltering two banana targets.
json sampleLevel(int levelNum, int shift) {
    // The shift moves all parts sideways by the same amount, so the layout stays the same: with 40
    // the base blocks stand at 740, 800 and 860.
    json blocks = json::array();
    for (int i = 0; i < 3; ++i)
        blocks.push_back({{"x", 700 + shift + i * 60}, {"y", 20}, {"r", 0}, {"mat", 9}, {"mdl", 2}});
    blocks.push_back({{"x", 760 + shift}, {"y", 80}, {"r", 5400}, {"mat", 10}, {"mdl", 4}});
    json targets =
        json::array({{{"x", 700 + shift}, {"y", 60}, {"r", 0}}, {{"x", 820 + shift}, {"y", 60}, {"r", 0}}});
    // The counts are written by hand and must follow the lists above: four blocks and two targets
    // make 6 objects.
    return {{"blocks", blocks},
            {"targets", targets},
            {"objectsCount", 6},
            {"targetCount", 2},
            {"levelNum", levelNum}};
}

// Builds a finished result with an empty shot list, in the form the sample challenges store for
// their sender.
json result(int shots, int timeMs) {
    return {{"time", timeMs}, {"shotsCount", shots}, {"shotsList", json::array()}, {"surrendered", false}};
}

}  // namespace

// Players come first, because challenges and gifts refer to them by the ids that addUser returns.
void DevServer::addSamples() {
    withWorld([](DevWorld& world) {
        const int ana = world.addUser("ana_banana", "monkey", "ana@example.invalid", "1001");
        const int bruno = world.addUser("bruno", "monkey", "bruno@example.invalid");
        const int carla = world.addUser("carla", "monkey", "carla@example.invalid", "1003");
        // Level indexes start at 0, so this fills the first twenty levels with three stars.
        for (int level = 0; level < 20; ++level) world.user(ana)->campaignStars[level] = 3;

        DevChallenge open;
        open.type = DevChallenge::PUBLIC;
        open.bet = 200;
        open.senderId = bruno;
        open.mapData = sampleLevel(3, 0);
        open.levelNum = 3;
        open.senderResult = result(3, 41250);
        world.addChallenge(open);
        // The same object is changed and added again. addChallenge takes its argument by value, so
        // the first challenge is not affected, and the public type carries over.
        open.bet = 500;
        open.senderId = carla;
        open.mapData = sampleLevel(7, 40);
        open.levelNum = 7;
        open.senderResult = result(2, 30500);
        world.addChallenge(open);

        // The type is left at its default, PRIVATE, and therefore a receiver is set.
        DevChallenge invitation;
        invitation.bet = 100;
        invitation.senderId = bruno;
        invitation.receiverId = ana;
        invitation.mapData = sampleLevel(5, 20);
        invitation.levelNum = 5;
        invitation.senderResult = result(4, 52000);
        world.addChallenge(invitation);

        world.addGift(bruno, ana, 300);
        world.addGift(carla, ana, 150);
    });
    withFacebook([](DevFacebook& fb) {
        // The second value equals the Facebook id given to the first player above, which links the
        // two. The other account, 1004, has no player in these samples, so it can serve to try a
        // first registration.
        fb.addUser({"sample-fb-ana", "1001", "Ana Banana", "ana.banana", "ana@example.invalid"});
        fb.addUser({"sample-fb-dora", "1004", "Dora Explorer", "dora.x", "dora@example.invalid"});
    });
}

}  // namespace devserver
