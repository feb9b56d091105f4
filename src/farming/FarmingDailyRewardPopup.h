#pragma once
// Announces the daily free farming games over the main menu: the title, the palm basket and the
// games won, while stars burst from the top half of the screen once a second. A tap closes it.

#include <memory>

#include "engine/display/particles/ParticlesManager.h"
#include "platform/core/Timer.h"
#include "ui/popups/PopupBase.h"

class FarmingDailyRewardPopup : public PopupBase {
public:
    static constexpr unsigned PARTICLES = 60;
    static constexpr double BURST_EVERY_MS = 1000;

    FarmingDailyRewardPopup();

    void dispose() override;

protected:
    void initContent() override;

private:
    void burst();

    ParticlesManager particles;
    Timer timer;
};
