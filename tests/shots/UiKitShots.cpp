// Pictures of the UI kit on a plain background: each popup, the title bar, a menu panel, the
// pause menu and a level preview, at both stage sizes.

#include <gtest/gtest.h>

#include "shots/Shots.h"
#include "ui/UiStage.h"
#include "ui/component/LevelPreview.h"
#include "ui/component/MenuScreenPopup.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/help/HelpPopup.h"
#include "ui/pausemenu/PauseMenu.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"

namespace {

constexpr std::uint32_t BACKGROUND = 0x3A6B4C;

// A pause menu with three sample buttons. They are added when the menu joins the stage, after the
// base class has handled that event, so a test only has to add the menu and animate it in.
class ShotPause : public PauseMenu {
public:
    using PauseMenu::PauseMenu;

protected:
    void onAddedToStage() override {
        PauseMenu::onAddedToStage();
        addButton("RESUME GAME");
        addButton("SHOP", {}, 1);
        addButton("SURRENDER", {}, 2);
    }
};

class ShotPanel : public MenuScreenPopup {
public:
    using MenuScreenPopup::MenuScreenPopup;

protected:
    void initButtons() override {
        // Offsets are taken from the right and bottom edges and scaled with the panel. With w_ =
        // 1260, h_ = 520 and a scale factor of 1, the close button is at x 1160 and " New game "
        // at (880, 390).
        addCloseButton(w_ - 100 * scaleFactor(), 0);
        addUIButton("EDIT", {}, 60 * scaleFactor(), h_ - 130 * scaleFactor());
        addUIButton(" New game ", {}, w_ - 380 * scaleFactor(), h_ - 130 * scaleFactor(), nullptr, 2);
    }
    void initLabels() override { addLabel("LEVEL 12", 60 * scaleFactor(), 40 * scaleFactor()); }
};

// Opens its own GPU session, lays out one picture per stage size and saves it.
void shoot(const std::string& name, const std::function<void(UiStage&)>& layout) {
    // The layout runs once per size, each time on a new UiStage, so it must build everything it
    // shows from the stage it is given.
    atEverySize([&](ShotSize size) {
        UiStage ui(size.width, size.height);
        ui.stage().setColor(BACKGROUND);
        layout(ui);
        // Gives animations started by the layout, such as the pause menu's animateIn(), time to
        // play before the picture is taken.
        ui.wait(1.5);
        ui.savePicture(shotFile(name, size));
        // The only check in these tests: errors the stage collected fail the test, but the look of
        // the picture does not.
        EXPECT_TRUE(ui.errors.empty()) << name;
    });
}

}  // namespace

TEST(Shots, UiKitAlert) {
    shoot("ui-alert", [](UiStage& ui) {
        Alerto::addTo(
            &ui.stage(),
            "You are not logged in.\nYou will need to log in or register. Your bananas \u00BC and gems "
            "\u00BD stay safe <3",
            70);
    });
}

TEST(Shots, UiKitConfirm) {
    shoot("ui-confirm", [](UiStage& ui) {
        Confirmo::addTo(&ui.stage(), "Do you really want to surrender?\nYou will lose your bet.", {}, {}, 60,
                        true);
    });
}

TEST(Shots, UiKitHelp) {
    shoot("ui-help", [](UiStage& ui) { HelpPopup::addTo(&ui.stage(), Help::UNLOCKED_MULTIPLAYER.pages); });
}

TEST(Shots, UiKitTitleBar) {
    shoot("ui-titlebar", [](UiStage& ui) {
        ui.stage().addChild(
            std::make_shared<MenuScreenTitleBar>(AppContext::singleton(), "MULTIPLAYER", [] {}));
        auto* shopBar = ui.stage().addChild(std::make_shared<MenuScreenTitleBar>(
            AppContext::singleton(), "SHOP", [] {}, true, false, false));
        // Moved down so that both title bars show in one picture.
        shopBar->setY(300);
    });
}

TEST(Shots, UiKitPanelAndPreview) {
    shoot("ui-panel", [](UiStage& ui) {
        const float s = ui.s();
        auto* panel =
            ui.stage().addChild(std::make_shared<ShotPanel>(AppContext::singleton(), 1260 * s, 520 * s));
        // With the pivot at its centre, the panel is placed by its middle. At a width of 1260 * s
        // and x = 640 * s, its left edge lies 10 * s from the stage's.
        panel->setPivotX(panel->width() / 2);
        panel->setPivotY(panel->height() / 2);
        panel->setPosition(640 * s, static_cast<float>(ui.stage().stageHeight()) / 2);
        panel->show();
        auto preview =
            std::make_shared<LevelPreview>(nullptr, ui.assets().getTexture("thumbnailFrame"), 0.85f * s);
        // These are panel coordinates, as the preview becomes the panel's child below.
        preview->setPosition(760 * s, 60 * s);
        preview->setLoadingState();
        // The panel's base layer holds its pictures.
        panel->addChildAt(preview, 2);
    });
}

TEST(Shots, UiKitPauseMenu) {
    shoot("ui-pause", [](UiStage& ui) {
        auto* menu = ui.stage().addChild(std::make_shared<ShotPause>(ui.assets()));
        // Called after addChild(), since the buttons are made only once the menu is on the stage.
        menu->animateIn();
    });
}
