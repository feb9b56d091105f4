/*
 * Builds the main menu and carries out its buttons' actions. initialize places the parts on top of
 * the background, with a row that depends on whether the player is logged in, and then starts the
 * entry animation; parts that were not built stay null, and the animations skip them. Buttons that
 * lead to another screen go through leave, which dispatches the target's id once the leaving is
 * done. The free video pays through a static function that needs no menu.
 */
#include "screens/mainmenu/MainMenuScr.h"

#include "data/user/UserDataController.h"
#include "engine/GameContext.h"
#include "engine/ads/AdsManager.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/UISoundsController.h"
#include "engine/display/DisplayObjects.h"
#include "engine/display/ShiningRays.h"
#include "farming/FarmingDailyRewardPopup.h"
#include "global/AppContext.h"
#include "global/Chars.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "ui/component/TextureButton.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenController.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units from the background's top-left corner, or from the screen's edges.
constexpr float LOGO_X = 656, LOGO_Y = 600;
constexpr float RAYS_RADIUS = 240, RAYS_BELOW_LOGO = 50;
constexpr float PLAY_Y = 330;
constexpr float MARGIN = 25;
constexpr float EXIT_WIDTH = 40, VIDEO_OFFER_WIDTH = 50;
const std::string EXIT_QUESTION = "Exit game ?";
}  // namespace

void MainMenuScr::initialize() {
    BaseMenuScr::initialize();
    InterscreenData& memory = *context->interscreenData;
    // Clears what the level list remembers between screens, so that a visit from here does not
    // take up an earlier selection or page.
    memory.levelsListRebuildMode = false;
    memory.levelsListSelectedLevelNum = -1;
    memory.levelsListPage = -1;

    addBackground();
    addLogoAndRays();
    // Must come before addLoggedInRow, which takes its measures from settingsBtn.
    addBottomRow();
    if (context->userDataCtrl->isLoggedIn()) {
        addLoggedInRow();
    } else {
        auto login = std::make_shared<UIButton>();
        login->setName("LOGIN");
        login->oneTimeTriggerOnly = true;
        login->on(
            EventType::TRIGGERED, [this] { leave(ScreenIds::LOGIN_SCREEN); }, guard());
        loginBtn = addChild(std::move(login));
        loginBtn->setLabel("LOGIN");
        // Validated first, so that the size with its label is known when the pivots are centred
        // and the position is worked out from them.
        loginBtn->validate();
        DisplayObjects::centerPivots(*loginBtn);
        // A centred pivot is half the size, so adding it puts the edge, not the centre, at the
        // margin. At scale 2 with a pivot of 100, x is 25 * 2 + 100 = 150 and the left edge lies
        // at 50.
        loginBtn->setPosition(MARGIN * scaleFactor() + loginBtn->pivotX(),
                              stage()->stageHeight() - MARGIN * scaleFactor() - loginBtn->pivotY());
    }
    animateIn();
}

// Offsets count from the background's corner and grow with the scale, so logo and rays stay on the
// same spot of the picture on every stage size. The background must have been added before. The
// rays are added first and therefore lie beneath the logo.
void MainMenuScr::addLogoAndRays() {
    const float s = scaleFactor();
    const float logoX = bg->x() + LOGO_X * s, logoY = bg->y() + LOGO_Y * s;
    rays = addChild(std::make_shared<ShiningRays>(context->assets->getTexture("rays1"), RAYS_RADIUS * s));
    rays->setPosition(logoX, logoY + RAYS_BELOW_LOGO * s);
    // Invisible until animateIn fades them in.
    rays->setAlpha(0);
    auto logoImage = context->assets->getImage("logo");
    logoImage->setName("logo");
    DisplayObjects::centerPivots(*logoImage);
    logoImage->setPosition(logoX, logoY);
    logo = addChild(std::move(logoImage));
    playBtn = addChild(leavingButton("play", ScreenIds::LEVELSLIST_SCREEN));
    playBtn->setPosition(DisplayObjects::half(static_cast<float>(stage()->stageWidth())),
                         bg->y() + PLAY_Y * s);
}

void MainMenuScr::addBottomRow() {
    const float s = scaleFactor();
    const float w = static_cast<float>(stage()->stageWidth()), h = static_cast<float>(stage()->stageHeight());
    settingsBtn = addChild(leavingButton("button-options", ScreenIds::OPTIONS_SCREEN));
    settingsBtn->setName("settings");
    settingsBtn->setPosition(w - MARGIN * s - settingsBtn->pivotX(), h - MARGIN * s - settingsBtn->pivotY());
    // On iOS there is no quit button, and quitBtn stays null.
    if (GameContext::onIOS) return;
    auto quit = std::make_shared<CloseButton>();
    quit->setName("quit");
    quit->on(
        EventType::TRIGGERED, [this] { askToExit(); }, guard());
    quitBtn = addChild(std::move(quit));
    quitBtn->validate();
    DisplayObjects::centerPivots(*quitBtn);
    quitBtn->setPosition(w - MARGIN * s - quitBtn->pivotX(), MARGIN * s + quitBtn->pivotY());
}

void MainMenuScr::addLoggedInRow() {
    const float s = scaleFactor();
    const float w = static_cast<float>(stage()->stageWidth()), h = static_cast<float>(stage()->stageHeight());
    const UserDataModel& user = context->userDataCtrl->userData();
    // The room kept free on each side of the greeting. With a stage 1000 wide, a settings button
    // of 80 and scale 1, side is 105 and the greeting is 790 wide, centred between the two
    // corners.
    const float side = settingsBtn->width() + MARGIN * s;
    auto hello = std::make_shared<Label>("Hello, " + user.userName.value_or(""));
    hello->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
    hello->setWidth(w - 2 * side);
    greeting = addChild(std::move(hello));
    greeting->validate();
    // The settings button's y is its centre, so half the greeting's height is taken off to bring
    // both onto one line.
    greeting->setPosition(side, settingsBtn->y() - DisplayObjects::half(greeting->height()));

    giftsBtn = addChild(leavingButton("button-gift", ScreenIds::GIFTS_SCREEN));
    giftsBtn->setName("gifts");
    giftsBtn->setPosition(MARGIN * s + giftsBtn->pivotX(), h - MARGIN * s - giftsBtn->pivotY());
    // Remembered before bounceGifts can move the button; the bounce measures its height from here
    // and comes back to it.
    giftsRestY = giftsBtn->y();

    auto video = std::make_shared<TextureButton>(context->assets->getTexture("watch-btn"), "",
                                                 [this] { offerVideo(); });
    video->setName("freeVideo");
    DisplayObjects::centerPivots(*video);
    videoBtn = addChild(std::move(video));
    // From the centre of the gifts button: half its width, the margin, then half the video
    // button's width.
    videoBtn->setPosition(giftsBtn->x() + giftsBtn->pivotX() + MARGIN * s + videoBtn->pivotX(),
                          giftsBtn->y());

    if (user.userBananaGift > 0) {
        auto stamp = context->assets->getImage("new-stamp");
        stamp->setName("new-stamp");
        stamp->setPivotX(DisplayObjects::half(stamp->width()));
        stamp->setPivotY(DisplayObjects::half(stamp->height()));
        // Sits centred on the button's top right corner. As a child of the button it follows the
        // bounce.
        stamp->setPosition(giftsBtn->width(), 0);
        giftsBtn->addChild(std::move(stamp));
        // Started before animateIn runs, which finds these tweens and leaves the button's scale to
        // them.
        bounceGifts();
    }
}

// The button keeps target as a view until it is pressed, so callers must pass text that lasts,
// such as the ScreenIds constants. The pivot is centred here, which the callers count on when they
// place the button.
std::shared_ptr<TextureButton> MainMenuScr::leavingButton(const std::string& picture,
                                                          std::string_view target) {
    auto button = std::make_shared<TextureButton>(
        context->assets->getTexture(picture), "", [this, target] { leave(target); },
        [] { AppContext::singleton().uiSoundsManager->playSoundScreenLeave(); }, true);
    button->setName(picture);
    DisplayObjects::centerPivots(*button);
    return button;
}

void MainMenuScr::onBackButton() { askToExit(); }

void MainMenuScr::askToExit() {
    // The back key and the quit button both come here; while one question is open a further press
    // adds no second. The death listener clears the pointer, so the question can be asked again.
    if (exitQuestion) return;
    exitQuestion = Confirmo::addTo(
        this, EXIT_QUESTION, [] { AppContext::singleton().exitApplication(); }, {}, EXIT_WIDTH, true);
    if (exitQuestion) exitQuestion->addDeathListener([this] { exitQuestion = nullptr; });
}

// The callbacks capture nothing of this screen, so the reward does not depend on the menu being
// alive when the video ends. The "5" here and in payVideoReward is plain text and has to change
// together with VIDEO_GEMS.
void MainMenuScr::offerVideo() {
    Confirmo::addTo(
        this, "WATCH A FREE VIDEO\n\nWIN " + std::string(Chars::GEM) + "5",
        [] { AdsManager::singleton().showVideo([] { payVideoReward(); }); }, {}, VIDEO_OFFER_WIDTH, true);
}

void MainMenuScr::payVideoReward() {
    AppContext& c = AppContext::singleton();
    if (!c.userDataCtrl) return;
    // Without an active screen only the message is left out; the gems are still paid.
    if (BaseScr* screen = c.scrCtrl ? c.scrCtrl->activeScreen() : nullptr)
        Alerto::addTo(screen, "CONGRATULATIONS\n\nYOU WIN " + std::string(Chars::GEM) + "5");
    c.userDataCtrl->offsetGems(VIDEO_GEMS);
    c.syncUserData();
}

void MainMenuScr::leave(std::string_view screenID) {
    // The id is copied into the callback, so it does not depend on the text behind the view when
    // the leaving is over.
    startLeaving(false, [this, id = std::string(screenID)] { dispatchEventWith(id); });
}

void MainMenuScr::checkDailyReward() {
    // Called from the end of an animation, when the menu may already be off the stage.
    if (!stage() || !context) return;
    if (context->userDataCtrl->farminfDailyReward())
        PopupBase::addTo(std::make_shared<FarmingDailyRewardPopup>(), this, true, true);
}
