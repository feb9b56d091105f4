// Creating a challenge: the record made ready for its kind, the level's preview picture sent
// along, and a local copy of the preview kept under the new challenge's id.

#include "data/challenges/ChallengeIntermediary.h"
#include "data/challenges/ChallengeModel.h"
#include "data/model/JsonRead.h"
#include "data/model/LevelFiles.h"
#include "global/Log.h"
#include "platform/host/Base64.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Files.h"

void ChallengeIntermediary::createPrivate(const std::shared_ptr<ChallengeModel>& challenge,
                                          ResultCallback result, FailCallback fail) {
    create(challenge, false, std::move(result), std::move(fail));
}

void ChallengeIntermediary::createPublic(const std::shared_ptr<ChallengeModel>& challenge,
                                         ResultCallback result, FailCallback fail) {
    create(challenge, true, std::move(result), std::move(fail));
}

void ChallengeIntermediary::create(const std::shared_ptr<ChallengeModel>& challenge, bool isPublic,
                                   ResultCallback result, FailCallback fail) {
    // With the id at 0, toVO leaves the "id" key out, so the data describes a new record even when
    // this one was created before. It stays 0 until an answer brings a new id, so a failed
    // creation leaves the record without one.
    challenge->id = 0;
    challenge->type = isPublic ? ChallengeType::PUBLIC : ChallengeType::PRIVATE;
    if (isPublic) {
        // Published after its creator has played it: the creator's result stays.
        challenge->receiverResultData.reset();
        challenge->receiverId = 0;
        challenge->receiverName = "";
    } else {
        // The creator plays it after creating it.
        challenge->senderResultData.reset();
        challenge->receiverResultData.reset();
    }
    // Both the number and the picture are taken before the request goes out, and the callback
    // keeps the number by value. A record given another level while the answer is on its way still
    // gets the preview of the level it was sent with.
    const int levelNum = challenge->levelNum();
    const std::optional<std::string> screenshot = previewOf(levelNum);
    // A missing picture is reported but does not stop the creation: the server call then gets an
    // empty optional.
    if (!screenshot) error("Could not send preview for new challenge");
    // The shared pointer in the capture keeps the record alive until the answer comes. Nothing
    // here captures this, and copyPreview is static, so the callback may run after the
    // intermediary has gone.
    auto created = [challenge, levelNum, result = std::move(result)](const nlohmann::json& data) {
        if (result) result(data);
        const nlohmann::json* id = JsonRead::find(data, "challengeId");
        // An answer without "challengeId", or with one that toInt cannot read, gives 0 and ends in
        // the error branch. An answer {"challengeId": 57} sets the id to 57 and files the preview
        // under 57.
        challenge->id = id ? JsonRead::toInt(*id).value_or(0) : 0;
        if (challenge->id > 0)
            copyPreview(levelNum, challenge->id);
        else
            error("data.challengeId = " + std::to_string(challenge->id));
    };
    if (isPublic)
        serverCtrl_.challengesCreatePublic(*challenge, screenshot, std::move(created), std::move(fail));
    else
        serverCtrl_.challengesCreatePrivate(*challenge, screenshot, std::move(created), std::move(fail));
}

// A rebuilt picture in storage wins over the one shipped with the application. The choice rests on
// existence alone: a rebuilt file that exists but cannot be read or decoded gives none, with no
// second try at the shipped picture.
std::optional<std::string> ChallengeIntermediary::previewOf(int levelNum) {
    const std::string rebuilt = LevelFiles::getMyRebuildPreviewFile(levelNum);
    const auto bytes = Files::exists(Files::Root::storage, rebuilt)
                           ? Files::read(Files::Root::storage, rebuilt)
                           : Files::read(Files::Root::app, LevelFiles::getSingleplayerPreviewFile(levelNum));
    // Decoded only to know that it is a picture; the file's own bytes are sent.
    if (!bytes || !Bitmap::decode(*bytes)) return std::nullopt;
    return Base64::encode(*bytes);
}

// Copies only the rebuilt picture from storage. A level whose preview came from the application
// directory ends here with a report and no local copy.
void ChallengeIntermediary::copyPreview(int levelNum, int challengeId) {
    const std::string rebuilt = LevelFiles::getMyRebuildPreviewFile(levelNum);
    if (!Files::exists(Files::Root::storage, rebuilt)) {
        error("Source screenshot for challenge #" + std::to_string(challengeId) + " does not exist.");
        return;
    }
    const FileResult copied =
        Files::copy(Files::Root::storage, rebuilt, LevelFiles::getChallengePreviewFile(challengeId));
    if (!copied.ok()) error(copied.error);
}

void ChallengeIntermediary::deletePreview(int challengeId) {
    if (challengeId <= 0) error("data.challengeId = " + std::to_string(challengeId));
    // The name must come from the same LevelFiles function that copyPreview uses for its target,
    // or the copy would not be found.
    const std::string file = LevelFiles::getChallengePreviewFile(challengeId);
    if (!Files::exists(Files::Root::storage, file)) {
        error("Screenshot for challenge #" + std::to_string(challengeId) + " does not exist.");
        return;
    }
    const FileResult deleted = Files::deleteFile(file);
    if (!deleted.ok()) error(deleted.error);
}
