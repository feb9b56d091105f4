/*
 * Builds a popup panel when it first reaches the stage, then scales and fades it in and out on the
 * shared UI juggler. Building creates the dimmer, the background and three content layers, and the
 * subclass hooks then fill those layers. Showing needs the juggler stored while building. An
 * animated hide finishes through the instant one, so both tell the host and remove the panel in
 * the same place.
 */
#include "ui/component/MenuScreenPopup.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "engine/display/BackgroundDimmer.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/controls/Scale9Image.h"
#include "ui/component/UIButtons.h"

namespace {
constexpr float BG_CENTRE_X = 150, BG_CENTRE_Y = 50, BG_CENTRE_SIZE = 3;
constexpr float SHOW_SCALE = 0.85f, HIDE_SCALE = 0.6f, HIDE_ALPHA = 0.1f;
constexpr double SHOW_TIME = 0.33, HIDE_TIME = 0.2;
constexpr double LAYER_STAGGER = 0.1, LAYER_TIME = 0.22;
constexpr double DELAY_BASE = 0.3, DELAY_LABELS = 0.44, DELAY_BUTTONS = 0.58;

float whole(float v) { return static_cast<float>(static_cast<int>(v)); }
}  // namespace

MenuScreenPopup::MenuScreenPopup(AppContext& ctx, float BG_W, float BG_H,
                                 std::shared_ptr<DisplayObject> background)
    : w_(BG_W), h_(BG_H), context(ctx), bg(std::move(background)) {
    if (!bg) {
        const float s = ctx.scaleFactor();
        auto texture = ctx.assets ? ctx.assets->getTexture("listRowElementBg") : nullptr;
        // The stretched middle of the nine-slice is a 3 by 3 square at (150, 50) in design units,
        // scaled like the texture.
        bg = std::make_shared<Scale9Image>(Scale9Textures{
            texture, Rect{BG_CENTRE_X * s, BG_CENTRE_Y * s, BG_CENTRE_SIZE * s, BG_CENTRE_SIZE * s}});
    }
}

float MenuScreenPopup::scaleFactor() const { return context.scaleFactor(); }

void MenuScreenPopup::onStageChanged(bool onStage) {
    // Building waits for the stage rather than running in the constructor, where virtual calls
    // would not reach a subclass's hooks.
    if (onStage && !built_) build();
}

void MenuScreenPopup::build() {
    built_ = true;
    juggler = context.uiJuggler;
    auto dim = context.assets ? context.assets->getTexture("dim") : nullptr;
    auto* dimmer = addChild(std::make_shared<BackgroundDimmer>(dim, [this] { hide(); }));
    // An integer half, so an odd overhang puts the extra pixel on the left and top.
    dimmer->setPosition(DisplayObjects::half(w_ - dimmer->width()),
                        DisplayObjects::half(h_ - dimmer->height()));
    // Added after the dimmer, so the panel covers it, and before the layers, so it lies behind
    // them.
    addChild(bg);
    bg->setWidth(whole(w_));
    bg->setHeight(whole(h_));
    containerBaseContent = add<Sprite>();
    containerLabels = add<Sprite>();
    containerButtons = add<Sprite>();
    // Taken before the hooks run, so that they can lay out their content with width() and
    // height().
    _width = bg->width();
    _height = bg->height();
    // The buttons are made before the labels, yet still lie over them: depth follows the order in
    // which the containers were added.
    initBaseContent();
    initButtons();
    initLabels();
}

CloseButton* MenuScreenPopup::addCloseButton(float x, float y, DisplayObjectContainer* overrideParent) {
    DisplayObjectContainer* parent = overrideParent ? overrideParent : containerButtons;
    auto* button = parent->add<CloseButton>();
    button->on(
        EventType::TRIGGERED, [this] { onCloseClicked(); }, guard());
    button->setPosition(whole(x), whole(y));
    return button;
}

UIButtonBase* MenuScreenPopup::addUIButton(const std::string& label,
                                           std::function<void()> onTriggeredCallback, float x, float y,
                                           DisplayObjectContainer* overrideParent, int skin) {
    std::shared_ptr<UIButtonBase> button;
    if (skin == 1) {
        button = std::make_shared<UIRedButton>();
    } else if (skin == 2) {
        button = std::make_shared<UIYellowButton>();
    } else {
        button = std::make_shared<UIButton>();
    }
    if (onTriggeredCallback) button->on(EventType::TRIGGERED, std::move(onTriggeredCallback), guard());
    UIButtonBase* raw = (overrideParent ? overrideParent : containerButtons)->addChild(button);
    raw->setLabel(label);
    raw->validate();
    raw->setPosition(whole(x), whole(y));
    // A borrowed pointer, since the parent container holds the button. dispose() goes through this
    // list to take the listeners off, so a button added here must live until then.
    buttons.push_back(raw);
    return raw;
}

Label* MenuScreenPopup::addLabel(const std::string& text, float x, float y,
                                 DisplayObjectContainer* overrideParent) {
    auto* label = (overrideParent ? overrideParent : containerLabels)->add<Label>(text);
    label->setPosition(whole(x), whole(y));
    label->validate();
    return label;
}

// The base content first, the buttons last.
void MenuScreenPopup::animateComponentsIn() {
    // The calls run in the opposite order to the entry; the delays decide it: 0.3 for the base
    // content, 0.44 for the labels and 0.58 for the buttons.
    Animations::animateChildrenInProcedurally(*containerButtons, LAYER_STAGGER, LAYER_TIME, juggler, {},
                                              DELAY_BUTTONS, true);
    Animations::animateChildrenInProcedurally(*containerLabels, LAYER_STAGGER, LAYER_TIME, juggler, {},
                                              DELAY_LABELS, true);
    Animations::animateChildrenInProcedurally(*containerBaseContent, LAYER_STAGGER, LAYER_TIME, juggler, {},
                                              DELAY_BASE, true);
}

void MenuScreenPopup::show() {
    setVisible(true);
    setScale(SHOW_SCALE);
    setAlpha(0);
    // A hide still under way would otherwise finish and make the panel invisible again.
    juggler->removeTweens(this);
    juggler->tween(this, SHOW_TIME).scale(1).alpha(1).ease(Ease::outBack).then([this] {
        onAnimateInComplete();
    });
    animateComponentsIn();
}

// An animated hide enters this method twice: the tween's end calls it again with instant set. A
// subclass that overrides it sees both calls.
void MenuScreenPopup::hide(bool instant) {
    if (instant) {
        setVisible(false);
        onHideComplete();
        return;
    }
    // There is no juggler before the panel is built or after it is disposed, and an animated hide
    // then does nothing.
    if (!juggler) return;
    juggler->removeTweens(this);
    juggler->tween(this, HIDE_TIME).scale(HIDE_SCALE).alpha(HIDE_ALPHA).ease(Ease::inBack).then([this] {
        hide(true);
    });
}

// The callback may dispose the panel, which drops the callback: a copy runs.
void MenuScreenPopup::onHideComplete() {
    // Holds the panel alive to the end of this method, even if the callback or the removal drops
    // the last other reference.
    auto keep = self();
    if (auto hidden = onHidden) hidden();
    if (removeWhenHidden && !disposed()) removeFromParent(true);
}

void MenuScreenPopup::dispose() {
    if (juggler) juggler->removeTweens(this);
    // From here on an animated hide() returns at once.
    juggler = nullptr;
    onHidden = nullptr;
    for (UIButtonBase* b : buttons) b->removeEventListeners(EventType::TRIGGERED);
    buttons.clear();
    if (containerLabels) containerLabels->dispose();
    if (containerButtons) containerButtons->dispose();
    Sprite::dispose();
}
