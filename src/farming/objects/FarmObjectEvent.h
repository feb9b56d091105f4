#pragma once
// What a banana tells the game: it was harvested (with the score and word of the press) or it
// was lost (with the word it shows: "miss" for a closed circle, "fail" for a hold let go early).
// Both bubble, so the game hears them on the layer that holds the bananas.

#include <string_view>

#include "farming/objects/FarmTiming.h"
#include "platform/core/Event.h"

class FarmObject;

class FarmObjectEvent : public Event {
public:
    static constexpr std::string_view MISSED = "missed";
    static constexpr std::string_view HARVEST = "harvest";

    FarmObjectEvent(std::string_view type, FarmObject& banana, int score, FarmRating rating)
        : Event(type, true), banana(&banana), score(score), rating(rating) {}

    FarmObject* banana;
    // 0 to 99 on a harvest, undoubled; 0 on a miss.
    int score;
    FarmRating rating;
};
