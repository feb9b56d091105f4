#pragma once
// A row of the public room: the uploader, the bet and the age of a public game, greyed when the
// player cannot pay its bet; or, for an empty item, the green "Show More" row.

#include <functional>
#include <optional>

#include "data/challenges/ChallengeModel.h"
#include "ui/component/MenuListRow.h"

class PublicChallengeItemRenderer : public MenuListRow<std::optional<ChallengeModel>> {
public:
    static constexpr const char* SHOW_MORE = "Show More";

    PublicChallengeItemRenderer();

    bool active() const { return active_; }
    void setActive(bool v);
    // The "Show More" row was tapped.
    std::function<void()> onClickedMore;

protected:
    void commitData(const std::optional<ChallengeModel>& challenge, int index) override;

private:
    TextField *uploader_, *bet_, *age_, *more_;
    bool active_ = true;
};
