#pragma once
// A row of the challenge log: opponent (or "¾ PUBLIC"), level, bet, expiry and a status icon.

#include <cstdint>

#include "data/challenges/ChallengeModel.h"
#include "ui/component/MenuListRow.h"

class SmartDisplayObject;

class ChallengeItemRenderer : public MenuListRow<ChallengeModel> {
public:
    ChallengeItemRenderer();

    // The icon state of a challenge seen by a user: 0 unknown to 5 view.
    static int statusIconState(const ChallengeModel& challenge, std::int64_t userId);
    int iconState() const { return iconState_; }

protected:
    void commitData(const ChallengeModel& challenge, int index) override;

private:
    TextField *name_, *level_, *bet_, *expiry_;
    SmartDisplayObject* statusIcon_ = nullptr;
    int iconState_ = 0;
};
