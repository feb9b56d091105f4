#pragma once
// The screen on which every siege game is played. It loads the siege pictures behind a filling
// clock, builds the game's context, places the slingshot, loads the level and sets the game up for
// its mode; then it hosts the game: camera gestures, one popup at a time with the game paused, the
// exit question and the back key. It leaves by fading to black and naming the next screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/model/GameMode.h"
#include "data/model/MapData.h"
#include "data/model/ShootingGameResult.h"
#include "data/model/SiegeSingleplayerRewards.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Ease.h"
#include "ui/screen/BaseScr.h"
#include "ui/screen/ScreenRouteTargets.h"

class DisplayObject;
class EndScreenPad;
class InputEvent;
class LoadingAnimation;
class PopupBase;
class SiegeContext;
class SiegePauseMenu;
class ShootingHelp;

class SiegeScr : public BaseScr, public SiegeLaunchTarget {
public:
    static constexpr double PROGRESS_FOLLOW = 0.3;
    static constexpr float SLINGSHOT_X = 150, SLINGSHOT_Y = 250;
    static constexpr double CURTAIN_START = 0.99, CURTAIN_RESTART = 1, CURTAIN_LEAVE = 0.5;
    static constexpr double PINCH_FACTOR = 0.333;

    SiegeScr();
    ~SiegeScr() override;

    GameMode gameMode = GameMode::UNDEFINED;
    MapData initMapData;
    bool hasInitMap = false;
    std::optional<std::string> nextScrID;

    // What the screen table's launch hands over.
    void setGameMode(GameMode mode) override { gameMode = mode; }
    void setInitMapData(MapData data) override {
        initMapData = std::move(data);
        hasInitMap = true;
    }
    void setNextScrID(std::optional<std::string> id) override { nextScrID = std::move(id); }
    // Loads the pictures; the game starts once both asset managers are ready.
    void startLoading() override;
    void loadMap(const MapData& map, bool init = true);
    void restartInitLevel();
    void leaveGame();
    void onButtonShop();
    void onButtonExit();
    // The pause menu's pause: ignored while the menu is busy.
    void pause();
    // Resumes the game and the music and hides the pause menu.
    void unpause();
    PopupBase* popAlerto(const std::string& message, std::function<void()> then = {});
    // A server's refusal, in the game's own message popup.
    void popError(const std::string& message, std::function<void()> callback = {}) override;
    using BaseScr::popError;
    PopupBase* popConfirmo(const std::string& text, std::function<void()> onOk,
                           std::function<void()> onCancel, float widthPercent = 60, bool yesNo = false);
    // The end screen of a campaign game, on the HUD: what was won and paid, and the ways on.
    std::shared_ptr<EndScreenPad> showCampaignEnd(const ShootingGameResult& result,
                                                  const SiegeSingleplayerRewards& paid);

    SiegeContext* context() const { return context_.get(); }
    bool gameStarted() const { return started_; }
    bool leaving() const { return leaving_; }
    PopupBase* currentPopup() const { return popup_; }
    SiegePauseMenu* pauseMenu() const { return pauseMenu_; }
    // The how-to-play overlay while it is up.
    ShootingHelp* howToPlay() const { return howToPlay_; }
    void onBackButton() override;
    void onUserDataUpdated() override;
    void dispose() override;

protected:
    void initialize() override;

private:
    void onProgress();
    void startGame();
    // What the shooting HUD does through the screen: the pause menu, the crash test's undo and
    // the preview of a saved level.
    void wireShootingHud(SiegeContext& c);
    void registerPopup(PopupBase* popup);
    void onSlide(InputEvent& e);
    void onPinch(InputEvent& e);
    void fadeCurtain(double seconds, bool in, Ease ease, std::function<void()> then = {});
    void playGameMusic();
    void showModeHelp();
    void showHowToPlay();
    void closeShop();
    // While the shooting or the building HUD runs its exit animation.
    bool hudLeaving() const;

    std::unique_ptr<SiegeContext> context_;
    LoadingAnimation* loading_ = nullptr;
    PopupBase* popup_ = nullptr;
    SiegePauseMenu* pauseMenu_ = nullptr;
    ShootingHelp* howToPlay_ = nullptr;
    std::shared_ptr<DisplayObject> shopCover_;
    float shownProgress_ = 0;
    float worldProgress_ = 0, uiProgress_ = 0;
    bool started_ = false;
    bool leaving_ = false;
    Lifetime life_;
};

// What the screen table builds for the siege screen.
std::shared_ptr<BaseScr> makeSiegeScreen();
