#include "data/model/FarmingHighscoreDataModel.h"

#include "data/model/JsonRead.h"

FarmingHighscoreDataModel FarmingHighscoreDataModel::fromVO(const nlohmann::json& object) {
    FarmingHighscoreDataModel row;
    row.userId = JsonRead::readInt(object, "userId", row.userId);
    row.userName = JsonRead::readString(object, "userName", row.userName);
    row.score = JsonRead::readInt(object, "score", row.score);
    return row;
}
