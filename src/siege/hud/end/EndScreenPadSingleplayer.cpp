/*
 * Runs the single-player result as a timed sequence on the interface juggler: the headline and
 * star row come in, the won stars land one by one, then reward badges and buttons follow. Each
 * landing flashes the rays, shakes the screen, throws sparks and raises the banana counter by that
 * star's pay. onFrame() moves the particles and lets the shake die down. The big counter font is
 * registered for this screen and withdrawn in dispose(), which also sets the game clock's speed
 * and the root's position back.
 */
#include "siege/hud/end/EndScreenPadSingleplayer.h"

#include <numbers>

#include "engine/TimeManager.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Clips.h"
#include "global/Chars.h"
#include "global/Log.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/host/Files.h"
#include "platform/host/Random.h"
#include "siege/SiegeContext.h"
#include "siege/game/SiegeSoundsController.h"
#include "ui/component/AnimatedValueTextfield.h"
#include "ui/component/TextureButton.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float STAR_FROM_SCALE = 6;
constexpr float STAR_FROM_ROTATION = -std::numbers::pi_v<float> / 2;
constexpr double STAR_TIME = 0.2, STARS_IN_TIME = 0.15;
constexpr double SHINE_DELAY = 0.05;
constexpr float SHINE_FPS = 20, SHINE_SCALE = 4;
constexpr float SPARK_SPEED = 750, SPARK_SPIN = 1.44f, SPARK_GRAVITY = 750, SPARK_LIFE = 1.2f;
constexpr float COUNTER_DROP = 50;
constexpr double COUNTER_TIME = 0.45;
constexpr int BANANA_GLYPH_GAP = 3;
constexpr float HEADLINE_SIZE = 50, HEADLINE_HEIGHT = 80, HEADLINE_FROM = 240, HEADLINE_TO = 250;
constexpr double HEADLINE_TIME = 0.4;
constexpr float BADGE_OFFSET = 400;
constexpr float BADGE_FROM_SCALE_X = 0.75f, BADGE_FROM_SCALE_Y = 1.35f;
constexpr double BADGE_TIME = 0.915, BADGE_STAGGER = 0.45;
constexpr float CAPTION_WIDTH = 320, CAPTION_HEIGHT = 110;
constexpr double REPLAY_AFTER = 0.35, REPLAY_TIME = 0.75, CONTINUE_TIME = 1, TOUCHABLE_AFTER = 1;
constexpr float CONTINUE_FROM_SCALE_X = 0.65f, CONTINUE_FROM_SCALE_Y = 1.35f;
}  // namespace

EndScreenPadSingleplayer::EndScreenPadSingleplayer(ShootingGameResult result, SiegeContext& c,
                                                   std::function<void()> continueAction,
                                                   SiegeSingleplayerRewards paid)
    : EndScreenPad(c, std::move(result), std::move(continueAction)),
      paid_(paid),
      centerX_(screenWidth / 2),
      centerY_(screenHeight / 2) {}

EndScreenPadSingleplayer::~EndScreenPadSingleplayer() = default;

void EndScreenPadSingleplayer::onAddedToStage() {
    EndScreenPad::onAddedToStage();
    // Above the dim and the rays, below the buttons.
    const int at = getChildIndex(uiLayer);
    // Each insertion pushes uiLayer up by one. With the base layer at 0 and uiLayer at 1, the new
    // layers take 1 to 4 and uiLayer ends at 5, still on top.
    starsBack_ = addChildAt(std::make_shared<Sprite>(), at);
    stars_ = addChildAt(std::make_shared<Sprite>(), at + 1);
    rewards_ = addChildAt(std::make_shared<Sprite>(), at + 2);
    texts_ = addChildAt(std::make_shared<Sprite>(), at + 3);
    buildButtons();

    if (SiegeSoundsController* sounds = context.siegeSounds()) {
        if (result_.stars >= 1)
            sounds->playSoundEndScreenWin();
        else
            sounds->playSoundEndScreenLose();
    }

    // Has to run before the counter is made, as it decides which font name and size the counter
    // gets.
    buildBigFont();
    const std::string fontName = bigFont_ ? bigFontName_ : UISkin::FONT_NAME;
    // The big font's size is scaled to the screen. The fallback size is divided first so that the
    // multiplication cancels out: 40 at factor 2 stays 40.
    const float fontSize =
        (bigFont_ ? bigFont_->size() : UISkin::TEXTFORMAT_BIG.size / scaleFactor) * scaleFactor;
    auto counter = std::make_shared<AnimatedValueTextfield>(screenWidth, screenHeight / 2,
                                                            std::string(Chars::BANANA) + " %%!", fontName,
                                                            fontSize, 0xFFFFFF, false, "%%", &juggler);
    counter->setName("bananaCounter");
    counter->animationDuration = COUNTER_TIME;
    counter->animationTransition = Ease::out;
    // The field is half a screen high, so a quarter is taken off to centre it. With a height of
    // 600 and factor 1, y is 300 + 50 - 150 = 200 and the middle lies at 350.
    counter->setPosition(0, centerY_ + COUNTER_DROP * scaleFactor - screenHeight / 4);
    counter->setTouchable(false);
    counter_ = texts_->addChild(counter);
    // Starts from the base pay alone; landStar() adds the rest as the stars land.
    counterTarget_ = paid_.base_bananas;
    counter_->setValue(counterTarget_);

    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.size = HEADLINE_SIZE * scaleFactor;
    auto headline = std::make_shared<TextField>(screenWidth, HEADLINE_HEIGHT * scaleFactor,
                                                result_.stars >= 1 ? "You earn:" : "Try again.", format);
    headline->setTouchable(false);
    headline->setY(HEADLINE_FROM * scaleFactor);
    headline->setAlpha(0);
    TextField* rawHeadline = texts_->addChild(headline);
    juggler.tween(rawHeadline, HEADLINE_TIME).y(HEADLINE_TO * scaleFactor).alpha(1);

    addStars();
    // Every star won moves the badges back by one STAR_PERIOD, so they wait for the stars.
    if (paid_.farmingGames > 0) addExtraRewards(result_.stars * STAR_PERIOD + BADGES_AFTER);
    animateButtonsIn(buttonsDelay());
}

void EndScreenPadSingleplayer::buildButtons() {
    // The layer and both buttons stay hidden until animateButtonsIn() reveals them.
    uiLayer->setVisible(false);
    auto replay =
        std::make_shared<TextureButton>(assetsUI.getTexture("buttonRestart"), "", [this] { onRestart(); });
    replay->setName("replay");
    replay->setPosition(margin, screenHeight - margin - replay->height());
    replay_ = uiLayer->addChild(replay);

    auto next = std::make_shared<TextureButton>(assetsUI.getTexture("buttonPlay"), "", [this] { onOk(); });
    next->setName("continue");
    // The centred pivot lets the button spring open from its middle, and is why half its height is
    // taken off below.
    next->alignPivot();
    next->setPosition(centerX_, screenHeight - margin - next->height() / 2);
    continue_ = uiLayer->addChild(next);
    for (TextureButton* b : {replay_, continue_}) {
        b->setVisible(false);
        b->setTouchable(false);
    }
}

void EndScreenPadSingleplayer::buildBigFont() {
    const auto xml = Files::readText(Files::Root::app, BIG_FONT_FILE);
    std::shared_ptr<BitmapFont> font;
    // Without the font file, or if it can't be read, font stays null. The method then leaves
    // bigFont_ empty, and the caller falls back to the skin's font.
    if (xml) font = BitmapFont::fromXml(*xml, assetsUI.getAtlasTexture(BIG_FONT_PAGE, ATLAS));
    if (!font) {
        error("vendriGIANT.fnt not found");
        return;
    }
    if (auto bananas = assetsUI.getTexture("bananas")) {
        // Whole numbers are needed for the shift below. A picture 90 high with font size 60 gives
        // an offset of -15. A shorter picture gives a positive offset and moves down.
        const int fontSize = static_cast<int>(font->size());
        BitmapChar ch;
        ch.id = U'\u00BC';  // the banana glyph
        ch.texture = bananas;
        ch.xAdvance = bananas->width() + BANANA_GLYPH_GAP;
        // Raised by half of what it stands taller than the font.
        ch.yOffset = static_cast<float>(-((static_cast<int>(bananas->height()) - fontSize) >> 1));
        font->addChar(std::move(ch));
    }
    bigFont_ = font;
    bigFontName_ = font->name();
    // Registered under its name because the counter's text field asks for the font by name. The
    // flag tells dispose() to withdraw it.
    BitmapFont::registerFont(bigFontName_, font);
    registeredFont_ = true;
}

void EndScreenPadSingleplayer::addStars() {
    stars_->setPosition(centerX_, 0);
    stars_->setScale(STARS_SCALE);
    stars_->setAlpha(0);
    const float starsY = centerY_ * 0.25f;
    juggler.tween(stars_, STARS_IN_TIME).y(starsY).alpha(1);
    // The back layer stands at once where the star row will come to rest, so sparks thrown from it
    // match the landed stars.
    starsBack_->setPosition(centerX_, starsY);

    for (int n = 0; n < 3; ++n) {
        // n runs 0, 1, 2, which gives -1, 0, 1 spacings from the centre; the two outer stars also
        // hang lower.
        const float x = static_cast<float>(n - 1) * STAR_SPACING * scaleFactor;
        const float y = n == 1 ? 0 : SIDE_STAR_DROP * scaleFactor;
        auto empty = assetsUI.getAtlasImage("starEmpty", ATLAS);
        empty->alignPivot();
        empty->setPosition(x, y);
        stars_->addChild(empty);
        // With two stars won, n = 0 and 1 go on to add a star, while n = 2 leaves just the empty
        // picture.
        if (static_cast<int>(result_.stars) < n + 1) continue;
        auto star = assetsUI.getAtlasImage("star", ATLAS);
        star->setName("star" + std::to_string(n + 1));
        star->alignPivot();
        star->setPosition(x, y);
        star->setAlpha(0);
        star->setScale(STAR_FROM_SCALE);
        star->setRotation(STAR_FROM_ROTATION);
        Image* raw = stars_->addChild(star);
        // Each star begins one STAR_PERIOD after the one before. landStar() runs when its flight
        // ends.
        juggler.tween(raw, STAR_TIME)
            .delay(STARS_DELAY + n * STAR_PERIOD)
            .alpha(1)
            .scale(1)
            .rotation(0)
            .then([this, n, raw, x, y] { landStar(n, *raw, x, y); });
    }
}

void EndScreenPadSingleplayer::landStar(int n, DisplayObject& /*star*/, float x, float y) {
    if (!alive()) return;
    ++landed_;
    flash();
    // Added rather than set, so a star that lands during an earlier shake makes it stronger.
    quake_ += QUAKE_PER_STAR;
    if (SiegeSoundsController* sounds = context.siegeSounds()) sounds->playSoundEndScreenStar(n + 1);
    juggler.delayedCall(
        SHINE_DELAY,
        [this, x, y] {
            auto shine = assetsUI.getAndPlayAnimation("starShine", ATLAS, &juggler, SHINE_FPS);
            shine->setLoop(false);
            shine->alignPivot();
            shine->setPosition(x, y);
            shine->setScale(SHINE_SCALE);
            shine->setTouchable(false);
            MovieClip* raw = stars_->addChild(shine);
            Clips::makeWeak(*raw, true);
        },
        guard());
    // starsBack_ is not scaled but stars_ is, so the star's place is multiplied by STARS_SCALE to
    // line up. At a scale of 0.5, a star at x = 100 throws its sparks from 50.
    if (auto spark = assetsUI.getAtlasTexture("starTiny", ATLAS))
        particles_.addMany(SPARKS, starsBack_, spark, x * STARS_SCALE, y * STARS_SCALE, SPARK_SPEED,
                           SPARK_SPIN, SPARK_GRAVITY, SPARK_LIFE);
    // n counts from 0 and forStar() from 1. With a base of 10 and 5 for each star, the counter
    // goes 10, 15, 20.
    counterTarget_ += paid_.forStar(n + 1);
    counter_->setValue(counterTarget_);
}

void EndScreenPadSingleplayer::addExtraRewards(double delay) {
    struct Badge {
        const char* icon;
        const char* caption;
        float side;
    };
    const Badge badges[] = {{"icon-farmgame", "+1 Farming\nGame", -1},
                            {"icon-rebuild", "Level unlocked\nfor rebuilding", 1}};
    // The same height as the middle of the counter's field, so the badges land on either side of
    // it.
    const float dropTo = centerY_ + COUNTER_DROP * scaleFactor;
    double start = delay;
    for (const Badge& b : badges) {
        auto badge = std::make_shared<Sprite>();
        badge->setName(b.icon);
        auto ball = assetsUI.getAtlasImage("ball", ATLAS);
        ball->alignPivot();
        badge->addChild(ball);
        auto icon = assetsUI.getAtlasImage(b.icon, ATLAS);
        icon->alignPivot();
        badge->addChild(icon);
        const float ballHeight = ball->height();
        auto caption = std::make_shared<TextField>(CAPTION_WIDTH * scaleFactor, CAPTION_HEIGHT * scaleFactor,
                                                   b.caption, UISkin::TEXTFORMAT_DEFAULT);
        // Centres the caption on the ball's lower edge. The ball's pivot is its middle, so a ball
        // 200 high ends at 100, and a caption 110 high runs from 45 to 155.
        caption->setPosition(-caption->width() / 2, ballHeight / 2 - caption->height() / 2);
        badge->addChild(caption);
        badge->setTouchable(false);
        badge->setPosition(centerX_ + b.side * BADGE_OFFSET * scaleFactor, 0);
        badge->setScaleX(BADGE_FROM_SCALE_X);
        badge->setScaleY(BADGE_FROM_SCALE_Y);
        badge->setAlpha(0);
        Sprite* raw = rewards_->addChild(badge);
        // Each badge falls from the top edge, narrow and stretched, and takes its true shape as it
        // bounces. The second starts 0.45 seconds after the first and is done 1.365 seconds after
        // the delay.
        juggler.tween(raw, BADGE_TIME).delay(start).y(dropTo).scale(1).alpha(1).ease(Ease::outBounce);
        start += BADGE_STAGGER;
    }
}

// Schedules two steps: the buttons appear after the delay and can be touched one second later. By
// then continue has finished its spring, while replay, which fades from 0.35 to 1.1 seconds, is
// nearly opaque.
void EndScreenPadSingleplayer::animateButtonsIn(double delay) {
    juggler.delayedCall(
        delay,
        [this] {
            uiLayer->setVisible(true);
            replay_->setVisible(true);
            replay_->setAlpha(0);
            juggler.tween(replay_, REPLAY_TIME).delay(REPLAY_AFTER).alpha(1);
            continue_->setVisible(true);
            continue_->setAlpha(0);
            continue_->setScaleX(CONTINUE_FROM_SCALE_X);
            continue_->setScaleY(CONTINUE_FROM_SCALE_Y);
            juggler.tween(continue_, CONTINUE_TIME).scale(1).alpha(1).ease(Ease::outElastic);
        },
        guard());
    juggler.delayedCall(
        delay + TOUCHABLE_AFTER,
        [this] {
            replay_->setTouchable(true);
            continue_->setTouchable(true);
        },
        guard());
}

void EndScreenPadSingleplayer::onFrame(double realTime) {
    particles_.update(realTime);
    // With no shake left the position is not touched.
    if (quake_ <= 0) return;
    // A new random offset each frame, up to quake_ either way on both axes: at 8, x and y each lie
    // between -8 and 8.
    setPosition(static_cast<float>(Random::range(-quake_, quake_)),
                static_cast<float>(Random::range(-quake_, quake_)));
    quake_ -= QUAKE_FALL * static_cast<float>(realTime);
    // Below one pixel the shake ends, and the screen goes back to exactly 0, 0 instead of staying
    // at its last offset.
    if (quake_ < 1) {
        quake_ = 0;
        setPosition(0, 0);
    }
}

void EndScreenPadSingleplayer::dispose() {
    // A repeated call stops here, before the clock and the root are reset again.
    if (disposed()) return;
    if (!context.GameContext::disposed()) {
        context.time().speed = 1;
        context.root().setPosition(0, 0);
    }
    // Passing nullptr under the same name withdraws the font that buildBigFont() registered.
    if (registeredFont_) BitmapFont::registerFont(bigFontName_, nullptr);
    registeredFont_ = false;
    particles_.dispose();
    for (TextureButton* b : {replay_, continue_})
        if (b) b->removeFromParent(true);
    // Cleared because the removal above disposed the buttons, and these are plain pointers.
    replay_ = continue_ = nullptr;
    // Comes last, since the base disposes the layers that the steps above still use.
    EndScreenPad::dispose();
}
