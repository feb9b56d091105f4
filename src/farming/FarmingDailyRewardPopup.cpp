/*
 * Shows the daily reward as one message text with an icon laid over its blank lines, while a timer
 * launches star bursts on the stage. The frame event moves the stars, so the timer only adds them.
 * Both listeners carry the popup's guard, and dispose stops both before the particles go.
 */
#include "farming/FarmingDailyRewardPopup.h"

#include <string>

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "global/Chars.h"
#include "global/Const.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/Random.h"
#include "ui/popups/PopupPanels.h"

namespace {
constexpr float MARGIN_Y = 40;
constexpr float WIDTH_PERCENT = 60;
constexpr float ICON_TOP = 80;
constexpr int BURST_COUNT = 30;
// A burst lives 1.5 seconds and a new one comes each second, so at most two overlap: 2 * 30 stars,
// which is the size of the particle ring.
constexpr float BURST_SPEED = 500, BURST_ROTATION = 2, BURST_GRAVITY = 700, BURST_LIFETIME = 1.5f;
// The line breaks leave room for the icon between the title and the games won.
std::string rewardText() {
    return std::string(Chars::STAR) + " DAILY REWARD " + std::string(Chars::STAR) + "\n\n\n\n\n\n" +
           std::to_string(Const::FARMING_DAILY_BONUS_VALUE) + " banana farming games";
}
}  // namespace

FarmingDailyRewardPopup::FarmingDailyRewardPopup()
    : PopupBase(true), particles(PARTICLES), timer(BURST_EVERY_MS) {
    setName("FarmingDailyRewardPopup");
    bg = PopupPanels::message();
}

void FarmingDailyRewardPopup::initContent() {
    // The title is part of the message text, so no header space is kept.
    headerHeight = 0;
    paddingY = MARGIN_Y * scaleFactor;
    auto icon = context.assets->getImage("farmingDailyBonusIcon");
    icon->setName("farmingDailyBonusIcon");
    // The icon is centred in the text width, without the side padding: a parent 1000 wide with
    // padding 20 gives 600 - 40 = 560, so an icon 160 wide starts at 200.
    const float messageWidth = parentWidth * WIDTH_PERCENT / 100 - 2 * paddingX;
    icon->setPosition(DisplayObjects::half(messageWidth - icon->width()), ICON_TOP * scaleFactor);
    contentContainer->addChild(std::move(icon));

    // The first burst is launched by hand, as the timer fires only after its first full second.
    burst();
    timer.on(
        Timer::TIMER, [this] { burst(); }, guard());
    timer.start();
    on<EnterFrameEvent>(
        EventType::ENTER_FRAME, [this](EnterFrameEvent& e) { particles.update(e.passedTime); }, guard());
    applyContent(rewardText(), std::nullopt, WIDTH_PERCENT);
}

void FarmingDailyRewardPopup::burst() {
    Stage* s = stage();
    // Off the stage there is neither a size to pick a point from nor a parent for the stars, so
    // the burst is skipped.
    if (!s) return;
    const double x = Random::range(0, s->stageWidth());
    const double y = Random::range(0, s->stageHeight() / 2.0);
    particles.addMany(BURST_COUNT, s, context.assets->getTexture("icon-star"), static_cast<float>(x),
                      static_cast<float>(y), BURST_SPEED, BURST_ROTATION, BURST_GRAVITY, BURST_LIFETIME);
}

void FarmingDailyRewardPopup::dispose() {
    removeEventListeners(EventType::ENTER_FRAME);
    timer.stop();
    particles.dispose();
    PopupBase::dispose();
}
