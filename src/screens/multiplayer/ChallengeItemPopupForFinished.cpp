/*
 * Shows a finished challenge from the viewing player's side, in two animated steps. The
 * constructor settles the outcome, and with it the title and the sound; the init methods then read
 * that outcome to fill three sprites, for the scene, the names and the results, and to decide on a
 * retry button. Everything is built in advance and placed at its starting position. The first
 * arrival on the stage starts reveal(), which brings in the scene and names and after a delay
 * calls secondStep() to move them aside for the results.
 */
#include "screens/multiplayer/ChallengeItemPopupForFinished.h"

#include <algorithm>

#include "data/Conf.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/UISoundsController.h"
#include "engine/display/DisplayObjects.h"
#include "engine/utils/Strings.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "ui/component/LevelPreview.h"
#include "ui/component/UIButtons.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units.
constexpr float NAME_CLEARANCE = 220;
// In a panel of 1260 the middle column runs from 430 to 830, and the side columns from 50 to 430
// and from 830 to 1210, which leaves 50 units free at each edge.
constexpr float ROW_GAP = 55, MIDDLE_W = 400, ARROW_INSET = 80, SIDE_W = 380;
constexpr float PREVIEW_SCALE = 0.6f;
constexpr float CONTENT_TOP = 190, HEADER_TOP = 110, HEADER_BOTTOM_GAP = 100, SCENE_BELOW = 67;
constexpr float BG_CORNER_W = 60, BG_CORNER_H = 50;
constexpr std::uint32_t GREEN = 0x78E650, ORANGE = 0xFFA040, GOLD = 0xFFD23C;

// The panel's nine-slice with corners of 60 x 50 design units.
std::shared_ptr<DisplayObject> background(AppContext& ctx) {
    // Null is a valid answer here: the base then uses its default background.
    if (!ctx.assets) return nullptr;
    const std::shared_ptr<Texture> texture = ctx.assets->getTexture("listRowElementBg");
    if (!texture) return nullptr;
    const float s = ctx.scaleFactor();
    const float w = texture->width(), h = texture->height();
    // The middle of the slice is what the two corners leave, but at least one design unit. At
    // scale 1 a texture 130 wide leaves 130 - 120 = 10, while one of 100 would give -20 and gets 1
    // instead.
    return std::make_shared<Scale9Image>(
        Scale9Textures{texture, Rect{BG_CORNER_W * s, BG_CORNER_H * s, std::max(s, w - 2 * BG_CORNER_W * s),
                                     std::max(s, h - 2 * BG_CORNER_H * s)}});
}

// The text of one side in one row: 0 is the bet, 1 the shots, 2 the time. With a bet of 50 the
// winner reads "¼+50" and the loser "¼-50". A side that surrendered still shows its bet, and the
// word stands in both other rows.
std::string sideTexts(const ShootingGameResult& r, bool winner, int bet, int row) {
    std::string betText = std::string("¼") + (winner ? "+" : "-") + std::to_string(bet);
    if (row == 0) return betText;
    if (r.surrendered) return "surrendered";
    return row == 1 ? std::to_string(r.shotsCount) : Strings::toTimeCode(r.time);
}
}  // namespace

// The title goes to the base empty, because the outcome needs the challenge already stored there;
// it must be set by the end of this constructor, before initLabels() reads it. As c has been moved
// from, the body reads challenge_.
ChallengeItemPopupForFinished::ChallengeItemPopupForFinished(AppContext& ctx, ChallengeModel c)
    : ChallengeItemPopup(ctx, std::move(c), "", DEFAULT_W, DEFAULT_H, true, background(ctx)), myId_(myId()) {
    // This is only logged, and the panel is still built with whatever outcome is determined for
    // that id.
    if (challenge_.senderId != myId_ && challenge_.receiverId != myId_)
        error("viewing user is neither the receiver nor the sender of viewed challenge");
    chResult_ = ChallengeOutcome::determineResult(challenge_, myId_);
    if (ChallengeOutcome::isVictory(chResult_)) {
        if (ctx.uiSoundsManager) ctx.uiSoundsManager->playSoundChallengeFinishedVictory();
        title_ = "Challenge won!";
    } else if (ChallengeOutcome::isDefeat(chResult_)) {
        if (ctx.uiSoundsManager) ctx.uiSoundsManager->playSoundChallengeFinishedDefeat();
        title_ = "Challenge lost!";
    } else {
        error("Unrecognized game result - " + ChallengeOutcome::toString(chResult_));
        title_ = "Error";
    }
}

// The order of creation is the order of drawing: the scene lies at the back and the results on
// top. All three sprites are made before the outcome is checked, since reveal() and secondStep()
// use them even when the outcome is unrecognised and they stay empty.
void ChallengeItemPopupForFinished::initBaseContent() {
    scene_ = containerBaseContent->add<Sprite>();
    header_ = containerBaseContent->add<Sprite>();
    content_ = containerBaseContent->add<Sprite>();
    if (!ChallengeOutcome::isVictory(chResult_) && !ChallengeOutcome::isDefeat(chResult_)) {
        error("Unrecognized game result - " + ChallengeOutcome::toString(chResult_));
        return;
    }
    const bool won = ChallengeOutcome::isVictory(chResult_);
    if (context.assets) {
        auto scene =
            std::make_shared<Image>(context.assets->getTexture(won ? "scene-winner" : "scene-loser"));
        scene->setName("scene");
        Image* image = scene_->addChild(std::move(scene));
        // The picture is centred on the sprite's origin, so the sprite's position is the picture's
        // middle and scaling in reveal() grows it from there.
        image->setPosition(-image->width() / 2, -image->height() / 2);
    }
    scene_->setPosition(w_ / 2, h_ / 2);

    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.vAlign = VAlign::center;
    const float half = w_ / 2;
    // Each name is centred in its half of the panel. At a width of 1260 a field is 630 - 220 = 410
    // wide, so the names span 110 to 520 and 740 to 1150, with 220 between them for the versus
    // picture.
    auto name = [&](const std::string& text, float centreX) {
        // Clear of the versus picture between the two names: a long name shrinks.
        auto field = std::make_shared<TextField>(half - px(NAME_CLEARANCE), format.size * 1.3f, text, format);
        field->setWordWrap(false);
        field->setAutoScale(true);
        field->setTouchable(false);
        field->setPosition(centreX - field->width() / 2, 0);
        header_->addChild(std::move(field));
        if (context.assets) {
            auto bar = std::make_shared<Image>(context.assets->getTexture("sopa"));
            bar->setScale(0.6f);
            bar->setPosition(centreX - bar->width() / 2, format.size * 1.3f);
            header_->addChild(std::move(bar));
        }
    };
    name(challenge_.getMyName(myId_).value_or(""), half / 2);
    name(challenge_.getOpponentName(myId_).value_or(""), half + half / 2);
    if (context.assets) {
        auto versus = std::make_shared<Image>(context.assets->getTexture("versus"));
        versus->setPosition(half - versus->width() / 2, 0);
        header_->addChild(std::move(versus));
    }
    // This is where the names rest after the first step; reveal() reads it back as the end of its
    // animation, so it has to be set before the panel reaches the stage.
    header_->setPosition(0, h_ - px(HEADER_BOTTOM_GAP));
    addTable(won);
}

// Fills the content sprite with the three rows, the arrows, the preview and the reward. All of it
// needs both results: if either is missing the sprite stays empty and preview_ null.
void ChallengeItemPopupForFinished::addTable(bool won) {
    const auto mine = challenge_.getMyResult(myId_);
    const auto theirs = challenge_.getOpponentResult(myId_);
    if (!mine || !theirs) return;
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.vAlign = VAlign::top;
    const float middleX = (w_ - px(MIDDLE_W)) / 2;
    const char* titles[] = {"BET", "SHOTS", "TIME"};
    for (int row = 0; row < 3; ++row) {
        const float y = px(ROW_GAP) * static_cast<float>(row);
        auto add = [&](const std::string& text, float x, float width, HAlign align, std::uint32_t color) {
            TextFormat f = format;
            f.hAlign = align;
            f.color = color;
            auto field = std::make_shared<TextField>(width, f.size * 1.3f, text, f);
            field->setWordWrap(false);
            field->setAutoScale(true);
            field->setTouchable(false);
            field->setPosition(x, y);
            content_->addChild(std::move(field));
        };
        add(titles[row], middleX, px(MIDDLE_W), HAlign::center, won ? GREEN : ORANGE);
        // The viewer is always on the left. The opponent's side gets the opposite flag, so one bet
        // shows a plus and the other a minus.
        add(sideTexts(*mine, won, challenge_.bet, row), middleX - px(SIDE_W), px(SIDE_W), HAlign::right,
            0xFFFFFF);
        add(sideTexts(*theirs, !won, challenge_.bet, row), middleX + px(MIDDLE_W), px(SIDE_W), HAlign::left,
            0xFFFFFF);
    }
    if (context.assets) {
        auto arrow = [&](bool up, float x) {
            auto image = std::make_shared<Image>(context.assets->getTexture(up ? "arrow-up" : "arrow-down"));
            image->setPosition(x - image->width() / 2, 0);
            content_->addChild(std::move(image));
        };
        // The arrows stand inside the middle column, centred 80 units from its edges, at 510 and
        // 750 in a panel of 1260. The one on the winner's side points up.
        arrow(won, middleX + px(ARROW_INSET));
        arrow(!won, middleX + px(MIDDLE_W) - px(ARROW_INSET));
        auto preview =
            std::make_shared<LevelPreview>(context.assets->getTexture("NoLevelPreview"),
                                           context.assets->getTexture("thumbnailFrame"), scaleFactor());
        preview->setName("challengePreview");
        preview->setScale(PREVIEW_SCALE);
        preview_ = content_->addChild(std::move(preview));
        // The preview goes below the three rows: 3 * 55 + 10 = 175 units down within the content.
        preview_->setPosition((w_ - preview_->width()) / 2, px(ROW_GAP) * 3 + px(10));
        loadChallengePreview(*preview_, challenge_, context);
        // Called last because the reward text is sized and placed from the preview.
        addReward(won, preview_->y());
    }
    // The start for secondStep(): invisible and 100 units too low, so that the content fades in
    // while it rises from 290 to 190.
    content_->setAlpha(0);
    content_->setY(px(CONTENT_TOP) + px(100));
}

// A win announces twice the bet. The bonus belongs to private challenges alone and is named there
// after a loss too. With a bet of 50 and a bonus of 10, a private win reads "Total reward: ¼100"
// and "+ ¼10 Bonus!", a public win "¼100 won!".
void ChallengeItemPopupForFinished::addReward(bool won, float top) {
    const int bet = challenge_.bet;
    const int bonus = Conf::ig().REWARD_FOR_MULTI;
    if (challenge_.isPublic())
        rewardText_ = won ? "¼" + std::to_string(2 * bet) + " won!" : "You lost the bet!";
    else
        rewardText_ =
            won ? "Total reward: ¼" + std::to_string(2 * bet) + "\n+ ¼" + std::to_string(bonus) + " Bonus!"
                : "You lost the bet!\n¼" + std::to_string(bonus) + " Bonus!";
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.size *= 0.8f;
    format.hAlign = HAlign::right;
    format.vAlign = VAlign::bottom;
    format.color = won ? GOLD : 0xFFFFFF;
    const float middleX = (w_ - px(MIDDLE_W)) / 2;
    const float height = preview_->height() - px(20);
    // Right-aligned against the middle column, level with the preview.
    const float right = std::min(middleX + px(MIDDLE_W) / 2, preview_->x()) - px(PADDING);
    // As the preview is centred, its left edge is the nearer limit. A preview 260 wide in a panel
    // of 1260 starts at 500, so right is 480 and the field spans 20 to 480.
    auto field = std::make_shared<TextField>(right - px(PADDING), height, rewardText_, format);
    field->setName("rewardText");
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(px(PADDING), top - px(10));
    content_->addChild(std::move(field));
}

void ChallengeItemPopupForFinished::initButtons() {
    ChallengeItemPopup::initButtons();
    // A retry is offered for another player's public challenge that was lost, not for the viewer's
    // own, a private one or a win.
    const bool lostSomeonesPublic =
        challenge_.isPublic() && ChallengeOutcome::isDefeat(chResult_) && challenge_.senderId != myId_;
    if (!lostSomeonesPublic) return;
    // The button goes straight into containerButtons and not into the bottom row, so
    // layoutBottomRow() does not move it. The host's onRetry is looked up at the click and may
    // therefore be set after the panel is built.
    retryBtn_ = addUIButton(
        " Try again ",
        [this] {
            if (onRetry)
                onRetry();
            else
                error("onRetry() is NULL");
        },
        0, 0, containerButtons);
    retryBtn_->setName("Try again");
    retryBtn_->setPosition(w_ - retryBtn_->width() - px(PADDING * 2), h_ - retryBtn_->height() - px(PADDING));
    // Hidden until secondStep() fades it in, so it cannot be pressed during the first animation.
    retryBtn_->setVisible(false);
}

// The flag keeps the animation to the first arrival: a panel taken off the stage and put back is
// not played again.
void ChallengeItemPopupForFinished::onStageChanged(bool onStage) {
    ChallengeItemPopup::onStageChanged(onStage);
    if (onStage && !revealed_) reveal();
}

void ChallengeItemPopupForFinished::reveal() {
    revealed_ = true;
    if (!juggler || !scene_) return;
    scene_->setScale(0.5f);
    scene_->setAlpha(0);
    // The names take the first 0.25 s, the scene runs from 0.25 to 1.0 s and slightly overshoots
    // its size, and the second step follows at 1.25 s, when both have come to rest.
    juggler->tween(scene_, 0.75).scale(1).alpha(1).ease(Ease::outBack).delay(0.25);
    header_->setScale(0.5f);
    header_->setAlpha(0);
    // The resting height is saved before the names are moved to the middle of the panel, or the
    // animation would have nowhere to return to.
    const float headerY = header_->y();
    header_->setY(h_ / 2);
    juggler->tween(header_, 0.25).scale(1).alpha(1).y(headerY).ease(Ease::out);
    // The call holds this, so the panel's guard is passed along with it.
    juggler->delayedCall(
        1.25, [this] { secondStep(); }, guard());
}

void ChallengeItemPopupForFinished::secondStep() {
    if (!juggler) return;
    // Read after the first animation has ended, so it is the height at full scale. The scene's
    // middle is placed so that its lower edge lies 67 units below the panel: for a scene of 500 in
    // a panel of 640, 640 + 67 - 250 = 457.
    const float sceneH = scene_->height();
    juggler->tween(scene_, 0.5)
        .x(w_ * 0.19f)
        .y(h_ + px(SCENE_BELOW) - sceneH / 2)
        .alpha(0.2f)
        .ease(Ease::out);
    // The moves overlap: names from 0.1 to 0.6 s, results from 0.5 to 1.0 s, and the retry button
    // from 0.8 to 1.3 s, so that it comes last.
    juggler->tween(header_, 0.5).y(px(HEADER_TOP)).ease(Ease::out).delay(0.1);
    juggler->tween(content_, 0.5).y(px(CONTENT_TOP)).alpha(1).ease(Ease::out).delay(0.5);
    if (retryBtn_) {
        // Made visible before its alpha is set to 0, so the tween starts from a button that is
        // drawn but still transparent.
        retryBtn_->setVisible(true);
        retryBtn_->setAlpha(0);
        juggler->tween(retryBtn_, 0.5).alpha(1).ease(Ease::in).delay(0.8);
    }
}
