// How the main menu comes in, how it leaves, and the gifts button's bounce.

#include "engine/display/ShiningRays.h"
#include "platform/controls/Label.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "screens/mainmenu/MainMenuScr.h"
#include "ui/component/TextureButton.h"
#include "ui/component/UIButtons.h"

namespace {
constexpr double PART_IN = 0.3;
constexpr float PART_IN_SCALE = 0.75f;
constexpr double RAYS_IN_DELAY = 0.48, RAYS_IN = 0.3;
constexpr float RAYS_IN_SCALE = 0.1f;
constexpr double RAYS_OUT = 0.3;
constexpr float RAYS_OUT_SCALE = 0.5f;
constexpr double PART_OUT = 0.05;
constexpr double LOGO_OUT = 0.3;
constexpr float LOGO_OUT_SCALE = 0.9f;
// By then every part has faded, the logo last at 0.21 + 0.05 = 0.26 s.
constexpr double LEAVE_AFTER = 0.29;
constexpr double BOUNCE = 0.7;
constexpr float BOUNCE_HEIGHT = 55, REST_HEIGHT = 25;
constexpr float BOUNCE_SCALE_X = 0.8f, BOUNCE_SCALE_Y = 1.1f;
}  // namespace

void MainMenuScr::animateIn() {
    struct Entry {
        DisplayObject* part;
        double delay;
    };
    const Entry entries[] = {{logo, 0},           {playBtn, 0.06}, {giftsBtn, 0.12}, {videoBtn, 0.18},
                             {settingsBtn, 0.24}, {quitBtn, 0.30}, {loginBtn, 0.42}, {greeting, 0.12}};
    for (const Entry& e : entries) {
        // Parts that initialize did not build are null, such as loginBtn for a logged-in player.
        if (!e.part) continue;
        // The bouncing gifts button keeps its own tweens.
        if (e.part == giftsBtn && juggler().containsTweens(giftsBtn)) {
            giftsBtn->setAlpha(0);
            // Tied to the address of giftsRestY and not to the button, so this fade is kept apart
            // from the bounce's tweens. Only the alpha changes here, as the bounce drives position
            // and scale.
            juggler()
                .tween(guard(), &giftsRestY, PART_IN)
                .delay(e.delay)
                .to([this] { return giftsBtn->alpha(); }, [this](float v) { giftsBtn->setAlpha(v); }, 1);
            continue;
        }
        e.part->setAlpha(0);
        e.part->setScale(PART_IN_SCALE);
        juggler().tween(e.part, PART_IN).alpha(1).scale(1).ease(Ease::outBack).delay(e.delay);
    }
    rays->setScale(RAYS_IN_SCALE);
    // The daily reward waits for the last entry tween, so its popup does not open over a
    // half-built menu.
    juggler().tween(rays, RAYS_IN).alpha(1).scale(1).delay(RAYS_IN_DELAY).then([this] {
        checkDailyReward();
    });
}

void MainMenuScr::bounceGifts() {
    if (!giftsBtn) return;
    // The centre rises until the bottom, at scale 1, is BOUNCE_HEIGHT above the screen's edge.
    const float risen = giftsRestY - (BOUNCE_HEIGHT - REST_HEIGHT) * scaleFactor();
    juggler()
        .tween(giftsBtn, BOUNCE)
        .y(risen)
        .scaleX(BOUNCE_SCALE_X)
        .scaleY(BOUNCE_SCALE_Y)
        .ease(Ease::inBack)
        .then([this] {
            // The way back ends by calling bounceGifts again, so the bounce goes on until the
            // button's tweens are removed.
            juggler().tween(giftsBtn, BOUNCE).y(giftsRestY).scale(1).ease(Ease::outBack).then([this] {
                bounceGifts();
            });
        });
}

void MainMenuScr::animateOut(bool /*hideBg*/, std::function<void()> completion) {
    juggler().removeTweens(rays);
    juggler().tween(rays, RAYS_OUT).alpha(0).scale(RAYS_OUT_SCALE);
    const std::pair<DisplayObject*, double> parts[] = {{settingsBtn, 0}, {videoBtn, 0.03}, {quitBtn, 0.09},
                                                       {giftsBtn, 0.12}, {loginBtn, 0.15}, {playBtn, 0.18},
                                                       {greeting, 0.12}, {logo, 0.21}};
    for (const auto& [part, delay] : parts) {
        if (!part) continue;
        // Stops an entry tween or the bounce that may still be running, which would otherwise work
        // against the fade.
        juggler().removeTweens(part);
        juggler().tween(part, PART_OUT).alpha(0).delay(delay);
    }
    // Stands after the loop, whose removeTweens would cancel it.
    juggler().tween(logo, LOGO_OUT).scale(LOGO_OUT_SCALE).ease(Ease::outBack);
    juggler().delayedCall(LEAVE_AFTER, std::move(completion), guard());
}

void MainMenuScr::dispose() {
    // The bounce renews itself, so it is ended before the base class takes the screen down.
    if (giftsBtn) juggler().removeTweens(giftsBtn);
    BaseMenuScr::dispose();
}
