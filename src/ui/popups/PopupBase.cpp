/*
 * Runs the life of a centred popup: addTo puts it over a dimmer, and joining the stage fixes its
 * position and calls initContent, from which a subclass calls applyContent. That lays out the text
 * and picture, then onContentUpdated sizes the panel around them and starts animateIn, whose end
 * makes the popup listen for taps on the stage. Leaving by animateOut and die, by plain removal or
 * by dispose leads to runDeathListeners, where dead_ lets the listeners run once.
 */
#include "ui/popups/PopupBase.h"

#include <cmath>

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/DisplayObjects.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float PADDING = 25;
constexpr float DEFAULT_MARGIN = 40;
constexpr float MIN_HEIGHT = 100;
constexpr float CONTINUE_SCALE = 0.667f;
constexpr const char* CONTINUE_TEXT = "(tap to continue)";
constexpr float DIMMER_ALPHA = 0.333f;
constexpr double DIMMER_IN = 0.25, DIMMER_OUT = 0.4;
constexpr double POP_IN = 0.33, POP_OUT = 0.25;
constexpr float POP_IN_SCALE = 0.7f, POP_OUT_SCALE = 0.5f;
}  // namespace

float& PopupBase::tilt() {
    static float shared = START_TILT;
    return shared;
}

// The initialisers build on each other: scaleFactor feeds the paddings and paddingY feeds
// headerHeight, so these members must stay declared in that order.
PopupBase::PopupBase(bool diesOnTapArg)
    : context(AppContext::singleton()),
      scaleFactor(context.scaleFactor()),
      paddingX(PADDING * scaleFactor),
      paddingY(PADDING * scaleFactor),
      defaultMargin(DEFAULT_MARGIN * scaleFactor),
      minHeight(MIN_HEIGHT * scaleFactor),
      diesOnTap(diesOnTapArg),
      headerHeight(paddingY) {
    contentContainer = std::make_shared<Sprite>();
    tMessage = std::make_shared<Label>();
    if (diesOnTap) {
        continueLabel = std::make_shared<Label>(CONTINUE_TEXT);
        TextFormat small = UISkin::TEXTFORMAT_DEFAULT;
        small.size *= CONTINUE_SCALE;
        continueLabel->setTextFormat(small);
        continueLabel->setTouchable(false);
    }
}

PopupBase::~PopupBase() = default;

Juggler& PopupBase::juggler() const { return *context.uiJuggler; }

// At scale 1.5 the padding is 37.5, which gives 74 and not 75.
float PopupBase::twice(float length) { return 2 * std::trunc(length); }

PopupBase* PopupBase::addTo(std::shared_ptr<PopupBase> popup, DisplayObjectContainer* parent, bool modal,
                            bool animated) {
    if (!popup || !parent || !parent->stage()) {
        error("No parent passed or parent has no stage");
        return nullptr;
    }
    popup->animated = animated;
    if (modal) {
        const Stage* stage = parent->stage();
        const bool onStage = parent == stage;
        // The parent's own size: a turned or scaled parent turns and scales the popup with it.
        const Rect own = parent->getBounds(parent);
        auto dimmer = std::make_shared<Quad>(onStage ? stage->stageWidth() : own.width,
                                             onStage ? stage->stageHeight() : own.height, 0x000000);
        dimmer->setAlpha(0);
        parent->addChild(dimmer);
        Juggler& j = popup->juggler();
        j.tween(dimmer.get(), DIMMER_IN).alpha(DIMMER_ALPHA);
        std::weak_ptr<Quad> weakDimmer = dimmer;
        // The dimmer belongs to the parent and outlives the popup to fade out. It is held weakly
        // because the parent may have disposed it first.
        popup->addDeathListener([weakDimmer, &j] {
            auto d = weakDimmer.lock();
            if (!d || d->disposed()) return;
            // Stops the fading dimmer from taking touches meant for what lies under it.
            d->setTouchable(false);
            j.removeTweens(d.get());
            j.tween(d.get(), DIMMER_OUT).alpha(0).ease(Ease::out).then([raw = d.get()] {
                raw->removeFromParent(true);
            });
        });
    }
    PopupBase* raw = parent->addChild(std::move(popup));
    // Being added ran the first pop-in; this one replaces it within the same frame.
    raw->animateIn();
    return raw;
}

// Leaving the stage counts as the popup's death even without die(). The layout is done on the
// first arrival only, so a popup that is put back on a stage is neither laid out nor animated
// again from here.
void PopupBase::onStageChanged(bool onStage) {
    if (!onStage) {
        dropStageTouches();
        runDeathListeners();
        return;
    }
    if (addedOnce_) return;
    addedOnce_ = true;
    const Stage* s = stage();
    if (parent() == s) {
        parentWidth = static_cast<float>(s->stageWidth());
        parentHeight = static_cast<float>(s->stageHeight());
    } else {
        const Rect own = parent()->getBounds(parent());
        parentWidth = own.width;
        parentHeight = own.height;
    }
    setPosition(DisplayObjects::half(parentWidth), DisplayObjects::half(parentHeight));
    initContent();
}

// Can be called again with new content: the old picture is disposed and the panel measured anew.
// With a parent 800 wide, 60 percent and scale 1, the panel is 480 wide and the message 480 - 50 =
// 430; a wider picture widens the panel.
void PopupBase::applyContent(const std::string& text, const std::optional<std::string>& pictureName,
                             std::optional<float> widthPercent) {
    tMessage->setText(text);
    if (visual) visual->removeFromParent(true);
    if (pictureName && context.assets) {
        visual = context.assets->getImage(*pictureName);
    } else {
        // An empty sprite takes the picture's place, so the layout can measure visual without a
        // null check.
        visual = std::make_shared<Sprite>();
    }
    targetWidth_ = widthPercent ? parentWidth * *widthPercent / 100 : parentWidth - twice(defaultMargin);
    targetWidth_ = std::max(targetWidth_, visual->width());
    if (bg) {
        addChild(bg);  // on top of the popup's children
        bg->setWidth(targetWidth_);
    }
    addChild(contentContainer);
    tMessage->setWidth(targetWidth_ - twice(paddingX));
    contentContainer->addChild(tMessage);
    tMessage->setPosition(0, 0);
    // The label must be validated at its new width before its height can place the picture below
    // it.
    tMessage->validate();
    contentContainer->addChild(visual);
    visual->setPosition(DisplayObjects::half(tMessage->width() - visual->width()),
                        tMessage->y() + tMessage->height() + paddingY);
    onContentUpdated();
}

void PopupBase::onContentUpdated() {
    // Measured in the container's own space, so y + height is the bottom edge counted from its
    // origin, including any gap above the content.
    const Rect content = contentContainer->getBounds(contentContainer.get());
    const float contentHeight = content.y + content.height;
    // At scale 1, content 40 high needs 90, is raised to the minimum of 100 and becomes 125 with
    // the header; content 200 high gives 250 + 25 = 275.
    const float panelHeight = std::max(contentHeight + twice(paddingY), minHeight) + headerHeight;
    if (bg) {
        bg->setHeight(panelHeight);
        // The pivot in the middle puts the panel's centre on the popup's origin, so scaling and
        // tilting happen around the centre.
        bg->setPivotX(DisplayObjects::half(bg->width()));
        bg->setPivotY(DisplayObjects::half(bg->height()));
        bg->setPosition(0, 0);
    }
    const float top = -DisplayObjects::half(panelHeight);
    contentContainer->setPivotX(DisplayObjects::half(content.x + content.width));
    contentContainer->setPosition(0, top + headerHeight + paddingY);
    if (continueLabel) {
        addChild(continueLabel);
        continueLabel->validate();
        continueLabel->setPivotX(DisplayObjects::half(continueLabel->width()));
        continueLabel->setPosition(0, top + panelHeight + DisplayObjects::half(paddingY));
    }
    // Every content update therefore plays the pop-in again.
    animateIn();
}

void PopupBase::animateIn(std::function<void()> completion) {
    auto done = [this, completion = std::move(completion)] {
        // The popup may have been taken off the stage while the tween ran; it is then disposed
        // instead of left listening.
        if (!stage()) {
            die();
            error("NO STAGE");
            return;
        }
        listenToStageTouches();
        if (completion) completion();
    };
    if (!animated) {
        setRotation(tilt());
        setScale(1);
        setAlpha(1);
        done();
        return;
    }
    setAlpha(0);
    setScale(POP_IN_SCALE);
    juggler().removeTweens(this);
    juggler()
        .tween(this, POP_IN)
        .rotation(tilt())
        .scale(1)
        .alpha(1)
        .ease(Ease::outBack)
        .then(std::move(done));
    tilt() = -tilt();
}

// Touches are dropped first so that a second tap cannot start another pop-out. Removing the
// running tweens also discards an unfinished pop-in, whose completion would register the touch
// listener again. Without animation the completion runs before this returns.
void PopupBase::animateOut(std::function<void()> completion) {
    dropStageTouches();
    if (!animated) {
        if (completion) completion();
        return;
    }
    setTouchable(false);
    juggler().removeTweens(this);
    juggler()
        .tween(this, POP_OUT)
        .rotation(-rotation())
        .scale(POP_OUT_SCALE)
        .alpha(0)
        .ease(Ease::inBack)
        .then([completion = std::move(completion)] {
            if (completion) completion();
        });
}

void PopupBase::onTap() {
    if (!diesOnTap) return;
    animateOut([this] { die(); });
}

// Only the topmost child of its parent hears the stage, and the tap goes no further.
void PopupBase::listenToStageTouches() {
    Stage* s = stage();
    // Without animation the pop-in completes twice while the popup is being added; the check keeps
    // a single listener.
    if (!s || stageListener_) return;
    touchStage_ = s->self();
    stageListener_ = s->on<TouchEvent>(
        EventType::TOUCH,
        [this](TouchEvent& e) {
            // A dimmer counts as a child too: while the one of a closed upper popup fades, a popup
            // below it on the same parent ignores taps.
            if (!parent() || parent()->getChildAt(parent()->numChildren() - 1) != this) return;
            bool ended = false;
            for (const Touch& t : e.touches()) ended = ended || t.phase == TouchPhase::ended;
            if (!ended) return;
            // Done before onTap, so a popup that does not close on a tap still stops the event
            // here.
            e.stopImmediatePropagation();
            onTap();
        },
        guard());
}

void PopupBase::dropStageTouches() {
    // Uses the remembered stage, because the popup itself may no longer be on one. Repeated calls
    // do nothing.
    if (auto s = touchStage_.lock(); s && stageListener_) s->removeEventListener(stageListener_);
    stageListener_ = 0;
    touchStage_.reset();
}

void PopupBase::addDeathListener(std::function<void()> callback) {
    if (callback) deathListeners_.push_back(std::move(callback));
}

void PopupBase::runDeathListeners() {
    // The flag is set and the list moved out before the calls, so a listener that calls die()
    // cannot run them again or change the list being walked. A listener added later is not called.
    if (dead_) return;
    dead_ = true;
    auto listeners = std::move(deathListeners_);
    for (auto& listener : listeners) listener();
}

void PopupBase::die() {
    if (context.uiJuggler) juggler().removeTweens(this);
    dropStageTouches();
    removeFromParent(true);
}

void PopupBase::dispose() {
    dropStageTouches();
    runDeathListeners();
    // Repeats the cleanup of die() for a popup disposed directly, for instance along with its
    // parent.
    if (context.uiJuggler) juggler().removeTweens(this);
    Sprite::dispose();
}
