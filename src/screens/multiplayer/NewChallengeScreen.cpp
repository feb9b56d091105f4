/*
 * Lets the player set a bet on the chosen level and then either publish the challenge or pick an
 * opponent. Level and bet live in the outgoing challenge of the interscreen data, so the next
 * screens read what was set here. The content is built only when the screen's own pictures have
 * loaded; until then updates of the user record are ignored. Every later change of balance or bet
 * ends in one refresh of labels and buttons.
 */
#include "screens/multiplayer/NewChallengeScreen.h"

#include <algorithm>

#include "data/Conf.h"
#include "data/model/LevelFiles.h"
#include "data/server/ServerError.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/display/DisplayObjects.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "platform/host/Files.h"
#include "ui/component/LevelPreview.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/NumericStepper.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/InterscreenData.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units.
constexpr float PANEL_TOP_GAP = 30;
constexpr float PANEL_X = 80;
constexpr float TIP_WIDTH = 560;
constexpr float LABEL_GAP = 10;
constexpr float BUTTONS_GAP = 40;
constexpr float BUTTONS_MARGIN = 120;
constexpr const char* TIP =
    "Play and send one of your rebuilt levels to compare results with a friend or random player, or "
    "publish it as a public game.";
}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// AdvancedAssetsManager type to delete it, and the header only declares that class.
NewChallengeScreen::NewChallengeScreen() = default;
NewChallengeScreen::~NewChallengeScreen() = default;

void NewChallengeScreen::initialize() {
    MultiplayerScr::initialize();
    addBackground();
    addTitleBar("New multiplayer game");
    currentBetMin_ = Conf::ig().BET_MIN;
    currentBetMax_ = Conf::ig().BET_MAX;
    auto loading = std::make_shared<LoadingAnimation>(*context->assets);
    loading_ = addChild(std::move(loading));
    assets_ = std::make_unique<AdvancedAssetsManager>();
    // Loading may report after the screen has been left, so the callback runs only while it lives.
    // The indicator is null once the content is built, hence the check.
    assets_->init(1, whileAlive([this](float ratio) {
                      if (loading_) loading_->setProgress(ratio);
                      if (ratio >= 1) buildContent();
                  }),
                  {NO_LEVEL_PICTURE});
}

void NewChallengeScreen::dispose() {
    // The manager does not exist if the screen is disposed of before it was initialized.
    if (assets_) assets_->dispose();
    BaseMenuScr::dispose();
}

// Returns a reference into the shared outgoing challenge, so assigning to bet() changes the
// challenge itself and no copy has to be written back.
int& NewChallengeScreen::bet() const { return context->interscreenData->currentChallengeOutgoing.bet; }

void NewChallengeScreen::buildContent() {
    // A second report of full progress must not build the content twice.
    if (ready_) return;
    if (loading_) {
        loading_->removeFromParent(true);
        loading_ = nullptr;
    }
    const float s = scaleFactor();
    const float w = static_cast<float>(stage()->stageWidth());
    panel_ = add<Sprite>();
    panel_->setY(titleBar->height() + PANEL_TOP_GAP * s);

    auto preview = std::make_shared<LevelPreview>(assets_->getTexture("NoLevelPreview"),
                                                  context->assets->getTexture("thumbnailFrame"), s);
    preview->setName("preview");
    preview_ = panel_->addChild(std::move(preview));
    preview_->setX(PANEL_X * s);

    levelLabel_ = panel_->add<Label>("");
    levelLabel_->setName("levelLabel");
    levelLabel_->setY(preview_->y() + preview_->height() + LABEL_GAP * s);

    auto stepper = std::make_shared<NumericStepper>(
        "Banana bet", [this] { decreaseBet(); }, [this] { increaseBet(); });
    stepper->setName("betStepper");
    stepper->decreaseBtn->setName("decreaseBet");
    stepper->increaseBtn->setName("increaseBet");
    stepper_ = panel_->addChild(std::move(stepper));
    stepper_->setEnabled(true);
    // The stepper and its tip are centred in the room right of the preview.
    const float columnLeft = preview_->x() + preview_->width() + PANEL_X * s;
    // With a width of 1000, scale 1 and a preview 300 wide, the column starts at 80 + 300 + 80 =
    // 460 and is 1000 - 80 - 460 = 460 wide; a stepper of 200 then sits at 460 + 130 = 590.
    const float columnWidth = w - PANEL_X * s - columnLeft;
    stepper_->setX(columnLeft + (columnWidth - stepper_->width()) / 2);

    TextFormat small = UISkin::TEXTFORMAT_SMALL;
    auto tip = std::make_shared<Label>(TIP);
    tip->setTextFormat(small);
    tip->setWidth(TIP_WIDTH * s);
    tip->setTouchable(false);
    Label* tipLabel = panel_->addChild(std::move(tip));
    // The label's size is known only after validation, and both its position and the buttons' row
    // depend on it.
    tipLabel->validate();
    tipLabel->setPosition(columnLeft + (columnWidth - tipLabel->width()) / 2,
                          stepper_->height() + LABEL_GAP * 2 * s);

    const std::optional<MapData>& outgoingLevel =
        context->interscreenData->currentChallengeOutgoing.mapData();
    const MapData* level = outgoingLevel ? &*outgoingLevel : nullptr;
    if (level) {
        // The player's own rebuilt picture in storage is preferred; without one the picture
        // shipped with the app for that level is shown.
        const std::string rebuilt = LevelFiles::getMyRebuildPreviewFile(level->levelNum);
        preview_->load(
            Files::exists(Files::Root::storage, rebuilt)
                ? Files::path(Files::Root::storage, rebuilt)
                : Files::path(Files::Root::app, LevelFiles::getSingleplayerPreviewFile(level->levelNum)));
    } else {
        preview_->load(std::nullopt);
    }

    auto makeButton = [this](const std::string& label, std::function<void()> onTriggered) {
        auto button = std::make_shared<UIButton>();
        button->setName(label);
        button->on(EventType::TRIGGERED, std::move(onTriggered), guard());
        UIButton* raw = addChild(std::move(button));
        raw->setLabel(label);
        raw->validate();
        return raw;
    };
    publicBtn_ = makeButton("create public game", [this] { onClickMakePublic(); });
    opponentBtn_ = makeButton("send to opponent", [this] { onClickChooseOpponent(); });
    // The level label is still empty here, so room for its two lines is reserved by calculation: a
    // font size of 30 gives 2 * 30 * 1.2 = 72. The panel's y is added because the buttons are
    // children of the screen, not of the panel.
    const float panelBottom =
        panel_->y() + std::max(levelLabel_->y() + 2 * UISkin::TEXTFORMAT_DEFAULT.size * 1.2f,
                               tipLabel->y() + tipLabel->height());
    // On a low stage the row moves up to stay in view. With a stage of 768, buttons of 80 and
    // scale 1, the limit is 668, so a wanted 740 becomes 668.
    const float buttonsY =
        std::min(panelBottom + BUTTONS_GAP * s,
                 static_cast<float>(stage()->stageHeight()) - publicBtn_->height() - 20 * s);
    publicBtn_->setPosition(BUTTONS_MARGIN * s, buttonsY);
    opponentBtn_->setPosition(w - BUTTONS_MARGIN * s - opponentBtn_->width(), buttonsY);
    Label* orLabel = add<Label>("OR");
    orLabel->validate();
    orLabel->setPosition(DisplayObjects::half(w) - orLabel->width() / 2,
                         buttonsY + (publicBtn_->height() - orLabel->height()) / 2);

    // Must be set before the next call, which returns early while the content is not ready.
    ready_ = true;
    onUserDataUpdated();
    Animations::animateChildrenInProcedurally(*panel_, 0.1, 0.25, &juggler());
    if (user().isUnlockedBetChanging()) context->help->show(Help::UNLOCKED_BETTING);
}

void NewChallengeScreen::onUserDataUpdated() {
    MultiplayerScr::onUserDataUpdated();
    if (!ready_) return;
    // The upper limit follows the balance but never falls below the minimum. With limits of 100
    // and 1000, 350 bananas give 350, while 50 bananas give 100, a bet that is then shown in red
    // as too high.
    currentBetMax_ = std::max(currentBetMin_, std::min(bananas(), Conf::ig().BET_MAX));
    if (bet() > currentBetMax_) bet() = currentBetMax_;
    updateLabels();
}

void NewChallengeScreen::updateLabels() {
    if (!ready_) return;
    stepper_->currentL->setText("¼" + std::to_string(bet()));
    stepper_->currentL->setTextFormat(bet() <= bananas() ? UISkin::TEXTFORMAT_DEFAULT
                                                         : UISkin::TEXTFORMAT_DEFAULT_RED);
    if (titleBar) titleBar->updateInfo();
    const auto& level = context->interscreenData->currentChallengeOutgoing.mapData();
    levelLabel_->setText(level ? "Level #" + std::to_string(level->levelNum) +
                                     "\nTargets: " + std::to_string(level->targetsCount)
                               : std::string("No level selected"));
    // The text has just changed, so the label is measured again before it is centred under the
    // preview.
    levelLabel_->validate();
    levelLabel_->setX(preview_->x() + (preview_->width() - levelLabel_->width()) / 2);
    // Each button goes dead at its end of the range. The progress lock is not shown here: a locked
    // button stays pressable so that betLocked() can explain why.
    stepper_->decreaseBtn->setEnabled(bet() > currentBetMin_);
    stepper_->increaseBtn->setEnabled(bet() < currentBetMax_);
}

// Returns true when the bet may not be changed, after telling the player which level is needed.
// Holding is switched off on the pressed button while locked and restored at the first press after
// unlocking.
bool NewChallengeScreen::betLocked(bool increase) {
    UIButtonHoldable* button = increase ? stepper_->increaseBtn : stepper_->decreaseBtn;
    if (!user().isUnlockedBetChanging()) {
        button->setHoldable(false);
        alert("Complete level " + std::to_string(Conf::ig().LVL_UNLOCK_BET_CHANGING) + " to change the bet!",
              70);
        return true;
    }
    button->setHoldable(true);
    return false;
}

void NewChallengeScreen::increaseBet() {
    if (betLocked(true)) return;
    if (bananas() <= bet()) return;
    // The last step may be shorter than 100: from 300 with a limit of 350 the bet becomes 350.
    bet() = std::min(bet() + BET_STEP, currentBetMax_);
    updateLabels();
}

void NewChallengeScreen::decreaseBet() {
    if (betLocked(false)) return;
    if (bet() <= currentBetMin_) {
        bet() = currentBetMin_;
        return;
    }
    bet() = std::max(bet() - BET_STEP, currentBetMin_);
    // Brings a bet that was capped at an uneven balance back to whole hundreds by rounding up: 350
    // drops to 250 and becomes 300, and the next press gives 200.
    if (bet() % BET_STEP != 0) bet() = (bet() / BET_STEP + 1) * BET_STEP;
    updateLabels();
}

bool NewChallengeScreen::canStart() {
    // Without a level there is nothing to send or play.
    if (!context->interscreenData->currentChallengeOutgoing.mapData()) {
        alert(ServerError::getMessageFromErrorCode(0));
        return false;
    }
    // Compared with the lowest bet, not the chosen one, because onUserDataUpdated() already caps
    // the chosen bet by the balance.
    if (bananas() < Conf::ig().BET_MIN) {
        alert(NOT_ENOUGH_BANANAS, 70);
        return false;
    }
    return true;
}

void NewChallengeScreen::onClickChooseOpponent() {
    if (!canStart()) return;
    // Level and bet need no passing on; they are already in the shared outgoing challenge.
    dispatchEventWith(ScreenIds::CHOOSE_OPPONENT);
}

void NewChallengeScreen::onClickMakePublic() {
    if (!user().isUnlockedPublicChallenges()) {
        alert("Complete level " + std::to_string(Conf::ig().LVL_UNLOCK_PUBLIC_CHALLENGES) +
              "\n to create a public game!");
        return;
    }
    if (!canStart()) return;
    // The game starts only from the popup's callback, so up to then the outgoing challenge is
    // unchanged.
    Confirmo::addTo(this, "Play the level!\nQuickly win the level with fewer shots than your opponents will.",
                    whileAlive([this] { startShootingMyPublic(); }));
}

void NewChallengeScreen::startShootingMyPublic() {
    ChallengeModel& outgoing = context->interscreenData->currentChallengeOutgoing;
    const std::optional<MapData>& level = outgoing.mapData();
    if (!level) return;  // canStart() refused already
    // Both ways on are closed so that a second press cannot start anything while the game opens.
    publicBtn_->setEnabled(false);
    opponentBtn_->setEnabled(false);
    // The outgoing record is shared, so a receiver set earlier must be cleared for a public game.
    outgoing.receiverId = 0;
    outgoing.senderId = static_cast<int>(user().userData().userId);
    // The bet is noted as a negative offset, -300 for a bet of 300, before the game opens.
    user().temporaryBananasOffset = -outgoing.bet;
    openSiegeGame(*level, GameMode::PUBLIC_CREATE);
}
