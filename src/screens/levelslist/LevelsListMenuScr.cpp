/*
 * Shows the campaign map one page at a time and leads from it to playing, rebuilding or
 * challenging with a level. initialize() starts loading the page picture and listing the level
 * files; when the pictures are in, buildPage() creates the buttons and pager once, and later page
 * turns reuse them with new records. A turn runs from slideOut() through loadCrrMap() to
 * showNextMap(), with turning_ set in between so that no second turn starts. Taps and drags on the
 * map all arrive in onTouch(). The page, mode and selected level are kept in the InterscreenData
 * for the next visit.
 */
#include "screens/levelslist/LevelsListMenuScr.h"

#include <algorithm>
#include <cmath>

#include "data/Conf.h"
#include "data/model/ErrorTexts.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/host/Files.h"
#include "screens/levelslist/LevelButton.h"
#include "screens/levelslist/MyLevelsItemDetailsPopup.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/TextureButton.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenIds.h"
#include "ui/screen/ScreenRouteTargets.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr const char* TITLE = "Singleplayer";
constexpr const char* PICTURES = "assets/menus/levelslist/map";
constexpr const char* UI_FOLDER = "assets/ui_screens/";
constexpr const char* ATLAS = "singleplayer";
constexpr double ENTRY_DELAY_STEP = 0.05;
constexpr double ENTRY_TIME = 0.3, SNAP_TIME = 0.1, SLIDE_TIME = 0.25, FADE_IN_TIME = 0.3, LEAVE_TIME = 0.2;
constexpr float SLIDE_ALPHA = 0.5f, THUMB_FROM = 0.7f;
constexpr float LOCK_MESSAGE_WIDTH = 75, SHOP_QUESTION_WIDTH = 50, PUBLIC_QUESTION_WIDTH = 70;
constexpr const char* LEVEL_LOCKED = "This level is locked!\nBeat it first to unlock it.";

// Must match the file name the loader is given, PICTURES + number + ".png", because textures are
// looked up by this name. The page is not checked and has to be from 0 to PAGES - 1.
std::string pictureName(int page) {
    return "map" + std::to_string(SiegeMapManager::MAPS[static_cast<std::size_t>(page)]);
}
}  // namespace

LevelsListMenuScr::LevelsListMenuScr() = default;
LevelsListMenuScr::~LevelsListMenuScr() = default;

// Picks the zero-based page to open. A level that ends a page leads to the following one: dividing
// its number by LEVELS_PER_PAGE gives exactly that index, and the clamp holds the last page in
// range.
int LevelsListMenuScr::startPage(int levelJustPlayed, int keptPage, int progress) {
    if (levelJustPlayed > 0 && levelJustPlayed % LEVELS_PER_PAGE == 0)
        keptPage = levelJustPlayed / LEVELS_PER_PAGE;
    // Having played at the frontier, or having no kept page, opens the frontier's page. With
    // progress 7, level 6 or higher leads to the page of level 7, while a replay of level 3
    // returns to the kept page.
    const int page =
        keptPage < 0 || levelJustPlayed >= progress - 1 ? (progress - 1) / LEVELS_PER_PAGE : keptPage;
    return std::clamp(page, 0, PAGES - 1);
}

std::array<TextFormat, 2> LevelsListMenuScr::LVL_NUMBER_TEXT_FORMATS() const {
    TextFormat locked;
    locked.font = UISkin::FONT;
    locked.size = UISkin::TEXTFORMAT_DEFAULT.size;
    locked.color = NUMBER_LOCKED;
    TextFormat open = locked;
    open.color = NUMBER_OPEN;
    // The order matters: LevelButton takes index 0 for a level that cannot be opened and 1 for one
    // that can.
    return {locked, open};
}

bool LevelsListMenuScr::multiplayerUnlocked() const {
    return context && context->userDataCtrl && context->userDataCtrl->isUnlockedMultiplayer();
}

DisplayObject* LevelsListMenuScr::cave() const { return cave_; }

void LevelsListMenuScr::initialize() {
    BaseMenuScr::initialize();
    InterscreenData& memory = *context->interscreenData;
    const int progress = context->userDataCtrl->campaignProgress();
    // The same step as in startPage(), made on the shared memory so that the new page is
    // remembered too. It can equal PAGES after the last page's final level; startPage() clamps it.
    if (memory.currentSinglePlayerLevelN > 0 && memory.currentSinglePlayerLevelN % LEVELS_PER_PAGE == 0)
        memory.levelsListPage = memory.currentSinglePlayerLevelN / LEVELS_PER_PAGE;
    crrMap_ = startPage(memory.currentSinglePlayerLevelN, memory.levelsListPage, progress);
    builderMode_ = memory.levelsListRebuildMode;

    addBackground();
    addTitleBar(TITLE);
    map_ = add<Sprite>();
    map_->setName("campaignMap");
    // Only the starting height of the entry animation; buildPage() works out where the map comes
    // to rest.
    map_->setY(titleBar ? titleBar->height() / 2 : 0);

    auto clock = std::make_shared<LoadingAnimation>(*context->assets);
    loading_ = addChild(std::move(clock));

    // The screen has its own manager for the page pictures and atlas, disposed of with it. The
    // loading clock uses the shared assets, as these are not loaded yet.
    assets_ = std::make_unique<AdvancedAssetsManager>();
    assets_->init(
        1,
        [this, g = life_.guard()](float ratio) {
            if (g.alive()) onAssetsProgress(ratio);
        },
        {PICTURES + std::to_string(SiegeMapManager::MAPS[static_cast<std::size_t>(crrMap_)]) + ".png",
         UI_FOLDER});

    lister_.retrieveSingleMapsList([this](const std::vector<std::string>& names) {
        files_ = names;
        // The folders of preview pictures beside the levels begin with a letter: they are no level.
        std::erase_if(files_, [](const std::string& n) { return n.empty() || n[0] < '0' || n[0] > '9'; });
        // A level's file is found by position, level n at index n - 1, so names must sort in level
        // order as text: "010" comes after "009", but "10" would come before "9".
        std::sort(files_.begin(), files_.end());
        filesReady_ = true;
    });

    map_->on<TouchEvent>(
        EventType::TOUCH, [this](TouchEvent& e) { onTouch(e); }, guard());
}

// Serves both the first load and every later page load; assetsReady_ tells them apart. A ratio of
// 1 means the load has ended.
void LevelsListMenuScr::onAssetsProgress(float ratio) {
    if (loading_) loading_->setProgress(ratio);
    if (ratio < 1) return;
    if (loading_) {
        loading_->removeFromParent(true);
        loading_ = nullptr;
    }
    if (!assetsReady_) {
        buildPage();
    } else {
        fitPicture(assets_->getTexture(pictureName(crrMap_)));
        showNextMap();
    }
}

// Runs once, after the first load. The order of adding is the drawing order: picture, buttons,
// arrow, build button, and the cave area on top.
void LevelsListMenuScr::buildPage() {
    assetsReady_ = true;
    const float s = scaleFactor();
    const float stageW = static_cast<float>(stage()->stageWidth());
    const float stageH = static_cast<float>(stage()->stageHeight());

    picture_ = map_->addChild(std::make_shared<Image>(assets_->getTexture(pictureName(crrMap_))));
    picture_->setName("mapPicture");
    // Worked out before setWidth() changes the width it divides by. A 640 x 480 picture becomes
    // 1280 x 960.
    const float pictureH = picture_->height() * PICTURE_W / picture_->width();
    picture_->setWidth(PICTURE_W);
    picture_->setHeight(pictureH);

    UserDataController& user = *context->userDataCtrl;
    for (int i = 0; i < LEVELS_PER_PAGE; ++i) {
        auto button = std::make_shared<LevelButton>(
            user.getCampaignMapData(crrMap_ * LEVELS_PER_PAGE + i + 1), *assets_, LVL_NUMBER_TEXT_FORMATS(),
            (i + 1) * ENTRY_DELAY_STEP, builderMode_, juggler(), s);
        button->setPosition(bLocations[static_cast<std::size_t>(i)].x,
                            bLocations[static_cast<std::size_t>(i)].y);
        buttons_.push_back(map_->addChild(std::move(button)));
    }
    showPointerArrow();
    buildPager();

    // Fits the picture's width to the stage less a margin on each side. Everything placed on the
    // map stays in picture units and follows this scale.
    const float mapScale = (stageW - 2 * MAP_MARGIN * s) / PICTURE_W;
    map_->setScale(mapScale);
    map_->setX(MAP_MARGIN * s);

    rebuildBtn_ = map_->addChild(std::make_shared<RebuildingButton>(*assets_, juggler()));
    rebuildBtn_->setPosition(PICTURE_W - BUILD_BUTTON_FROM_RIGHT, BUILD_BUTTON_Y);
    rebuildBtn_->setBuildMode(builderMode_);
    rebuildBtn_->setEnabled(multiplayerUnlocked());

    // An invisible tap area over the cave drawn in the picture; onTap() compares the touched
    // object with it.
    auto cave = std::make_shared<Quad>(CAVE.width, CAVE.height);
    cave->setAlpha(0);
    cave->setPosition(CAVE.x, CAVE.y);
    cave->setName("cave");
    cave_ = map_->addChild(std::move(cave));

    askForTips();

    const float barH = titleBar ? titleBar->height() : 0;
    const float mapH = pictureH * mapScale;
    // Centres the map in the space under the title bar, but never lets it rise behind the bar.
    // With a stage of 800 and a bar of 100, a map 500 high rests at 200; one 900 high would come
    // out at 0 and is held at 100.
    mapRestY_ = std::max(barH, barH + (stageH - barH - mapH) / 2);
    map_->setAlpha(0);
    juggler().tween(map_, ENTRY_TIME).y(mapRestY_).alpha(1).ease(Ease::outBack);
    const float pagerY = stageH - PAGER_BOTTOM * s - pager_->height();
    // Starts just below the stage and slides up to its place.
    pager_->setY(stageH);
    pager_->setAlpha(0);
    juggler().tween(pager_, ENTRY_TIME).y(pagerY).alpha(1).ease(Ease::outBack);

    InterscreenData& memory = *context->interscreenData;
    // launchBuildGame() stores the level before an edit or a test, so coming back in build mode
    // opens its panel again, provided the file list has arrived.
    if (builderMode_ && memory.levelsListSelectedLevelNum > 0) onItemClick(memory.levelsListSelectedLevelNum);
}

// Every page picture, the placeholder of one that failed to load included, is drawn 1280 units
// wide with its height in proportion: the places on the map are in those units.
void LevelsListMenuScr::fitPicture(std::shared_ptr<Texture> texture) {
    picture_->setTexture(std::move(texture));
    // The image would otherwise keep the proportions of the previous picture. The lower bound of 1
    // below avoids a division by zero.
    picture_->readjustSize();
    const float height = picture_->height() * PICTURE_W / std::max(1.0f, picture_->width());
    picture_->setWidth(PICTURE_W);
    picture_->setHeight(height);
}

void LevelsListMenuScr::buildPager() {
    const float s = scaleFactor();
    pager_ = add<Sprite>();
    pager_->setName("pager");
    auto track = assets_->getAtlasImage("scroll-track", ATLAS);
    track->setTouchable(false);
    // Read before the track is moved into the pager, since the marks and the thumb are centred on
    // it.
    const float trackH = track->height();
    pager_->addChild(std::move(track));
    for (int j = 0; j < PAGES; ++j) {
        auto mark = std::make_shared<TextureButton>(assets_->getAtlasTexture("scroll-pos", ATLAS), "",
                                                    [this, j] { turnTo(j); });
        mark->setName("page" + std::to_string(j + 1));
        mark->setPivotX(mark->width() / 2);
        mark->setPivotY(mark->height() / 2);
        mark->setPosition(SCROLL_PADDING_LEFT + SCROLL_OFF * j, trackH / 2);
        pager_->addChild(std::move(mark));
    }
    auto thumb = assets_->getAtlasImage("scroll-thumb", ATLAS);
    thumb->setTouchable(false);
    thumb->setPivotX(thumb->width() / 2);
    thumb->setPivotY(thumb->height() / 2);
    thumb->setPosition(SCROLL_PADDING_LEFT + SCROLL_OFF * crrMap_, trackH / 2);
    thumb_ = pager_->addChild(std::move(thumb));
    pager_->setScale(s);
    // The width is read after scaling, and the cast drops the fraction so the pager starts on a
    // whole pixel.
    pager_->setX(static_cast<float>(static_cast<int>((stage()->stageWidth() - pager_->width()) / 2)));
}

void LevelsListMenuScr::showPointerArrow() {
    UserDataController& user = *context->userDataCtrl;
    const int progress = user.campaignProgress();
    // Progress stays at the last level once that is reached, so its record has to tell whether the
    // campaign is finished. In that case no page shows the arrow.
    const bool complete = progress >= CampaignMapMetas::LEVELS && user.getCampaignMapData(progress).beaten();
    const bool here = !complete && (progress - 1) / LEVELS_PER_PAGE == crrMap_;
    if (!arrow_)
        arrow_ = std::make_shared<LevelButtonPointerArrow>(assets_->getAtlasImage("pointerArrow", ATLAS),
                                                           juggler());
    if (!here) {
        // Removed without being disposed of: arrow_ keeps it alive so that a later page can put
        // the same arrow back.
        arrow_->removeFromParent();
        return;
    }
    // Progress counts from 1 and the places from 0: the first level of any page gives remainder 0.
    const Point at = bLocations[static_cast<std::size_t>((progress - 1) % LEVELS_PER_PAGE)];
    arrow_->setPosition(at.x, at.y);
    if (!arrow_->parent()) map_->addChild(arrow_);
    arrow_->setVisible(!builderMode_);
}

// Each tip depends on the exact progress or on what is unlocked, and several can apply in one
// visit. The questions that follow are answered later, perhaps after the screen has gone, so every
// callback checks the guard before it uses the screen.
void LevelsListMenuScr::askForTips() {
    Help* help = context->help;
    if (!help) return;
    UserDataController& user = *context->userDataCtrl;
    const int progress = user.campaignProgress();
    const Conf& conf = Conf::ig();
    auto alive = life_.guard();
    if (progress == 2) help->show(Help::WON_FARMING_GAME);
    if (progress == 3)
        help->show(Help::BETTER_WEAPONS, {}, false, [this, alive] {
            if (!alive.alive()) return;
            Confirmo::addTo(
                this, "Visit the shop now?",
                [this, alive] {
                    if (alive.alive() && titleBar) titleBar->openShop();
                },
                {}, SHOP_QUESTION_WIDTH, true);
        });
    // Progress names the level now to be beaten, hence the + 1: if level 8 unlocks the public
    // games, the tip comes at progress 9.
    if (progress == conf.LVL_UNLOCK_PUBLIC_CHALLENGES + 1)
        help->show(Help::UNLOCKED_PUBLIC_ROOM, {}, false, [this, alive] {
            if (!alive.alive()) return;
            Confirmo::addTo(
                this, "Go to multiplayer public games now?",
                [this, alive] {
                    if (alive.alive()) dispatchEventWith(std::string(ScreenIds::PUBLIC_ROOM_SCREEN));
                },
                {}, PUBLIC_QUESTION_WIDTH, true);
        });
    if (user.getCampaignMapData(CampaignMapMetas::LEVELS).beaten()) help->show(Help::SINGLEPLAYER_BEAT);
    if (multiplayerUnlocked()) help->show(Help::UNLOCKED_MULTIPLAYER);
}

// Tells taps from drags by the signed horizontal distance since the touch began. Up to the
// threshold the map stays still and the release is a tap; beyond it the map follows the finger.
// Distances grow with the scale factor, so a gesture feels alike on different stages.
void LevelsListMenuScr::onTouch(TouchEvent& e) {
    if (disposed()) {
        warn("onTouch called to disposed Screen");
        return;
    }
    const Touch* t = e.getTouch(map_);
    if (!t || turning_) return;
    const float s = scaleFactor();
    switch (t->phase) {
        case TouchPhase::began:
            movedX_ = 0;
            lastStepX_ = 0;
            break;
        case TouchPhase::moved: {
            const float step = t->globalX - t->previousGlobalX;
            movedX_ += step;
            lastStepX_ = step;
            if (std::abs(movedX_) > DRAG_THRESHOLD * s) map_->setX(map_->x() + step);
            break;
        }
        case TouchPhase::ended:
            if (std::abs(movedX_) > DRAG_THRESHOLD * s) {
                // Either a long drag or a quick last step turns the page; anything less slides
                // back. The side comes from where the map stands: past the left edge means the
                // next page, otherwise the previous one.
                if (std::abs(movedX_) > SWIPE_DISTANCE * s || std::abs(lastStepX_) > SWIPE_STEP * s)
                    turnBy(map_->x() < 0 ? 1 : -1);
                else
                    snapBack();
            } else {
                onTap(t->targetObject());
            }
            break;
        case TouchPhase::stationary: break;
    }
}

// The build button is matched with its descendants, as the touch may land on one of its parts. The
// cave and the levels each have a single touch quad, so comparing pointers is enough.
void LevelsListMenuScr::onTap(const DisplayObject* target) {
    if (!target || !assetsReady_) return;
    if (rebuildBtn_ && target->isDescendantOf(rebuildBtn_)) {
        onBuildButton();
        return;
    }
    if (target == cave_) {
        onCave();
        return;
    }
    for (LevelButton* b : buttons_) {
        if (target == &b->touchArea()) {
            onItemClick(b->data().levelNum);
            return;
        }
    }
}

// The map takes no touches while it returns, so a new drag cannot pull against the tween.
void LevelsListMenuScr::snapBack() {
    if (leaving_) return;
    juggler().removeTweens(map_);
    map_->setTouchable(false);
    juggler().tween(map_, SNAP_TIME).x(MAP_MARGIN * scaleFactor()).ease(Ease::out).then([this] {
        map_->setTouchable(true);
    });
}

void LevelsListMenuScr::turnBy(int direction) {
    const int page = crrMap_ + direction;
    // No page lies beyond the first or the last, so the dragged map goes back to its place.
    if (page < 0 || page >= PAGES) {
        snapBack();
        return;
    }
    crrMap_ = page;
    // Forward (1) slides the old page out to the left, to minus the stage width; back (-1) slides
    // it to the right.
    slideOut(-static_cast<float>(direction) * static_cast<float>(stage()->stageWidth()));
}

void LevelsListMenuScr::turnTo(int page) {
    if (page == crrMap_ || turning_ || !assetsReady_) return;
    const float w = static_cast<float>(stage()->stageWidth());
    // Compared before crrMap_ is overwritten. A jump over several pages is still one slide, in the
    // direction of the target.
    const bool forward = page > crrMap_;
    crrMap_ = page;
    slideOut(forward ? -w : w);
}

void LevelsListMenuScr::slideOut(float toX) {
    if (leaving_) return;
    // Stays set until showNextMap(), so touches and pager marks are ignored through both the slide
    // and the load. crrMap_ already names the new page here.
    turning_ = true;
    map_->setTouchable(false);
    juggler().removeTweens(map_);
    juggler().tween(map_, SLIDE_TIME).x(toX).alpha(SLIDE_ALPHA).ease(Ease::out).then([this] {
        loadCrrMap();
    });
}

void LevelsListMenuScr::loadCrrMap() {
    // Hidden until the new page is ready to show.
    pager_->setVisible(false);
    const std::string name = pictureName(crrMap_);
    // A page visited before still has its picture, so it appears at once without the clock.
    // Otherwise onAssetsProgress() finishes the turn when the load ends.
    if (auto texture = assets_->getTexture(name, false)) {
        fitPicture(texture);
        showNextMap();
        return;
    }
    auto clock = std::make_shared<LoadingAnimation>(*context->assets);
    loading_ = addChild(std::move(clock));
    loading_->setProgress(0);
    assets_->enqueue(
        {PICTURES + std::to_string(SiegeMapManager::MAPS[static_cast<std::size_t>(crrMap_)]) + ".png"});
    assets_->load([this, g = life_.guard()](float ratio) {
        if (g.alive()) onAssetsProgress(ratio);
    });
}

void LevelsListMenuScr::showNextMap() {
    // Once leaving, the map's tween carries the completion that changes the screen; clearing
    // tweens below would drop it. snapBack() and slideOut() stop for the same reason.
    if (leaving_) return;
    const float s = scaleFactor();
    pager_->setVisible(true);
    juggler().removeTweens(map_);
    map_->setAlpha(0);
    // The map is still off to one side after the slide. It is moved back while fully transparent,
    // so only the fade is seen.
    map_->setX(MAP_MARGIN * s);
    map_->setTouchable(true);
    turning_ = false;
    juggler().tween(map_, FADE_IN_TIME).alpha(1).ease(Ease::out);
    UserDataController& user = *context->userDataCtrl;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // New data goes in before the animation, because animateIn() decides about the stars from
        // the record.
        buttons_[i]->setData(user.getCampaignMapData(crrMap_ * LEVELS_PER_PAGE + static_cast<int>(i) + 1));
        buttons_[i]->animateIn(static_cast<double>(i) * LVL_BUTTON_ANIM_PERIOD);
    }
    showPointerArrow();
    juggler().removeTweens(thumb_);
    thumb_->setX(SCROLL_PADDING_LEFT + SCROLL_OFF * crrMap_);
    thumb_->setScale(THUMB_FROM);
    juggler().tween(thumb_, FADE_IN_TIME).scale(1).ease(Ease::outBack);
}

void LevelsListMenuScr::onBuildButton() {
    if (!multiplayerUnlocked()) {
        Alerto::addTo(this,
                      "Build mode will be unlocked after level " +
                          std::to_string(Conf::ig().LVL_UNLOCK_MULTIPLAYER) +
                          ". In build mode you can rearrange the levels and challenge other players.",
                      LOCK_MESSAGE_WIDTH);
        return;
    }
    setBuilderMode(!builderMode_);
}

void LevelsListMenuScr::setBuilderMode(bool value) {
    if (value == builderMode_) return;
    builderMode_ = value;
    // Before the page is built only the flag is kept; buildPage() passes it to the buttons.
    if (!assetsReady_) return;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setRebuildMode(value);
        buttons_[i]->animateIn(static_cast<double>(i) * LVL_BUTTON_ANIM_PERIOD);
    }
    if (arrow_) arrow_->setVisible(!value);
    rebuildBtn_->setBuildMode(value);
    if (value) {
        if (context->help) context->help->show(Help::INSIDE_BUILD_MODE);
    } else {
        // Leaving build mode forgets the level, so its panel does not open by itself on the next
        // visit.
        context->interscreenData->levelsListSelectedLevelNum = -1;
    }
}

void LevelsListMenuScr::onCave() {
    if (!multiplayerUnlocked()) {
        Alerto::addTo(this,
                      "Multiplayer will be unlocked after level " +
                          std::to_string(Conf::ig().LVL_UNLOCK_MULTIPLAYER) +
                          ". In multiplayer you can challenge other players.",
                      LOCK_MESSAGE_WIDTH);
        return;
    }
    leaveWith([this] { dispatchEventWith(std::string(ScreenIds::MULTIPLAYER_SCREEN)); });
}

std::optional<MapData> LevelsListMenuScr::readCampaignLevel(int levelNum) {
    // Also covers an empty list. Levels count from 1, so the valid numbers run up to the number of
    // files.
    if (levelNum < 1 || levelNum > static_cast<int>(files_.size())) {
        error("No campaign level file for level " + std::to_string(levelNum));
        return std::nullopt;
    }
    const std::string file =
        std::string(Const::PATH_SINGLES) + files_[static_cast<std::size_t>(levelNum - 1)];
    return MapData::fromFileCampaign(false, file, levelNum, multiplayerUnlocked());
}

// Prefers the player's own version in storage and falls back to the shipped level. fileName is set
// first and is the same in both cases, so a first edit already has its name.
std::optional<MapData> LevelsListMenuScr::readRebuildOrCampaign(int levelNum, std::string& fileName) {
    fileName = SiegeMapManager::levelFileName(levelNum);
    if (Files::exists(Files::Root::storage, SiegeMapManager::getRebuildLevelFile(levelNum))) {
        if (auto rebuilt = MapData::fromFile(true, SiegeMapManager::getRebuildLevelFile(levelNum)))
            return rebuilt;
        // Reported by the reading; the shipped level stands in for the damaged one.
    }
    return MapData::fromFile(false, SiegeMapManager::getCampaignLevelFile(levelNum));
}

void LevelsListMenuScr::onItemClick(int levelNum) {
    // Until the list arrives no level can be matched to a file, so the tap is dropped.
    if (!filesReady_) return;
    InterscreenData& memory = *context->interscreenData;
    const UserCampaignMapData record = context->userDataCtrl->getCampaignMapData(levelNum);
    if (builderMode_) {
        if (!record.rebuildable()) {
            Alerto::addTo(this, LEVEL_LOCKED);
            return;
        }
        auto level = readCampaignLevel(levelNum);
        if (!level) {
            popError(std::string(ErrorTexts::message(ErrorTexts::GENERAL)));
            return;
        }
        // launchBuildGame() later reads the number back from the panel, so it has to be set before
        // update().
        level->levelNum = levelNum;
        // Built on first use and kept; later taps only give it new data. It starts hidden so that
        // show() opens it the same way each time.
        if (!popup_) {
            auto panel = std::make_shared<MyLevelsItemDetailsPopup>(*context);
            panel->onClickedEdit = [this] { onClickRebuildEdit(); };
            panel->onClickedUse = [this] { onClickRebuildTest(); };
            panel->onClickedChallenge = [this] { onClickRebuildChallenge(); };
            popup_ = addChild(std::move(panel));
            popup_->setPivotX(popup_->width() / 2);
            popup_->setPivotY(popup_->height() / 2);
            popup_->setPosition(static_cast<float>(stage()->stageWidth()) / 2,
                                static_cast<float>(stage()->stageHeight()) / 2);
            popup_->hide(true);
        }
        popup_->update(
            {std::string(Const::PATH_SINGLES) + files_[static_cast<std::size_t>(levelNum - 1)], *level});
        popup_->show();
        return;
    }
    // In play mode a locked level ignores the tap; only build mode explains the lock.
    if (!record.unlocked) return;
    // Read before anything is remembered or left, so a failure keeps the player on this screen
    // with the memory unchanged.
    auto level = readCampaignLevel(levelNum);
    if (!level) {
        popError(std::string(ErrorTexts::message(ErrorTexts::GENERAL)));
        return;
    }
    memory.levelsListPage = crrMap_;
    memory.levelsListRebuildMode = false;
    memory.levelsListSelectedLevelNum = -1;
    // initialize() reads this on return to choose the page.
    memory.currentSinglePlayerLevelN = levelNum;
    ShootingLaunchData data;
    data.gameMode = GameMode::SINGLEPLAYER;
    data.initMapData = std::move(level);
    data.userCampaignMapData = record;
    // The lambda owns the launch data, as it is dispatched only after this method has returned.
    leaveWith([this, data = std::move(data)] {
        DataEvent<ShootingLaunchData> e(ScreenIds::SHOOTING_SCREEN, data);
        dispatchEvent(e);
    });
}

// Starts what the panel's buttons ask for; UNDEFINED stands for making a challenge. The level is
// read again through readRebuildOrCampaign(), so the player's rebuilt version is used rather than
// the campaign level the panel was given.
void LevelsListMenuScr::launchBuildGame(GameMode mode) {
    if (!popup_) return;
    const int n = popup_->levelData().mapData.levelNum;
    std::string fileName;
    auto level = readRebuildOrCampaign(n, fileName);
    if (!level) {
        popError(std::string(ErrorTexts::message(ErrorTexts::GENERAL)));
        return;
    }
    InterscreenData& memory = *context->interscreenData;
    memory.levelsListPage = crrMap_;
    memory.levelsListRebuildMode = true;
    if (mode == GameMode::UNDEFINED) {
        // A challenge does not reopen the panel on return, while an edit or a test stores its
        // level for that.
        memory.levelsListSelectedLevelNum = -1;
        memory.currentChallengeOutgoing.setMapData(std::move(*level));
        dispatchEventWith(std::string(ScreenIds::NEW_CHALLENGE_SCREEN));
        return;
    }
    memory.levelsListSelectedLevelNum = n;
    if (mode == GameMode::REBUILDING) {
        memory.buildingAgenda.filename = fileName;
        memory.buildingAgenda.levelNum = n;
    }
    ShootingLaunchData data;
    data.gameMode = mode;
    data.initMapData = std::move(level);
    DataEvent<ShootingLaunchData> e(ScreenIds::SHOOTING_SCREEN, std::move(data));
    dispatchEvent(e);
}

void LevelsListMenuScr::onClickRebuildEdit() { launchBuildGame(GameMode::REBUILDING); }
void LevelsListMenuScr::onClickRebuildTest() { launchBuildGame(GameMode::TEST); }
void LevelsListMenuScr::onClickRebuildChallenge() { launchBuildGame(GameMode::UNDEFINED); }

void LevelsListMenuScr::leaveWith(std::function<void()> dispatch) {
    // While the purchase popup is open the request is dropped, not postponed.
    if (titleBar && titleBar->isBuyPopupActive()) return;
    startLeaving(false, std::move(dispatch));
}

// Any target passed in is ignored: back from the map always means the main menu.
void LevelsListMenuScr::goBack(std::optional<std::string> /*target*/) {
    BaseMenuScr::goBack(std::string(ScreenIds::MAINMENU_SCREEN));
}

void LevelsListMenuScr::onBackButton() {
    if (!assetsReady_) return;
    goBack();
}

void LevelsListMenuScr::animateOut(bool /*hideBg*/, std::function<void()> completion) {
    // Set before the tween starts, so a slide or page load ending now cannot replace it.
    leaving_ = true;
    juggler().removeTweens(map_);
    juggler().tween(map_, LEAVE_TIME).alpha(0).then([completion = std::move(completion), g = life_.guard()] {
        if (g.alive() && completion) completion();
    });
}

void LevelsListMenuScr::dispose() {
    // Ended first, so loads and dialogs that report later find the guard dead and leave the screen
    // alone.
    life_.end();
    lister_.dispose();
    if (context) {
        juggler().removeTweens(map_);
        // The pager and thumb exist only after buildPage(), and the screen may close before that.
        if (pager_) juggler().removeTweens(pager_);
        if (thumb_) juggler().removeTweens(thumb_);
    }
    // These are plain pointers to children of the map, dropped before the base class takes the
    // children down.
    buttons_.clear();
    files_.clear();
    // Disposed of by hand, since on pages without the frontier level the arrow has no parent to do
    // it.
    if (arrow_) arrow_->dispose();
    arrow_.reset();
    if (assets_) assets_->dispose();
    BaseMenuScr::dispose();
}
