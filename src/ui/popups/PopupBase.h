#pragma once
// The base of the centred popups: a panel in the middle of its parent over an optional dimmer,
// with a message, a picture under it and whatever buttons a subclass adds. It pops in tilted,
// flipping the tilt of the next popup so that stacked popups lean both ways, closes on a tap
// when asked to, and tells its death listeners when it leaves the stage, whatever the reason.
//
//     Alerto::addTo(screen, "Saved.")->addDeathListener([this] { leaveTo(next); });

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/Label.h"
#include "platform/controls/Scale9Image.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class AppContext;
class Juggler;

class PopupBase : public Sprite {
public:
    static constexpr float START_TILT = 0.025f;
    // Shared by all popups; every animated pop-in flips its sign.
    static float& tilt();

    explicit PopupBase(bool diesOnTap);
    ~PopupBase() override;

    // The popup on the parent, or none with an error when there is no parent or it is off the stage.
    static PopupBase* addTo(std::shared_ptr<PopupBase> popup, DisplayObjectContainer* parent,
                            bool modal = true, bool animated = true);

    // Runs once with the arguments bound in, when the popup leaves the stage.
    void addDeathListener(std::function<void()> callback);
    // Stops everything, removes and disposes the popup; the death listeners run then.
    void die();

    void dispose() override;

    Label* message() const { return tMessage.get(); }
    DisplayObject* panel() const { return bg.get(); }
    float targetWidth() const { return targetWidth_; }

protected:
    virtual void initContent() {}
    virtual void applyContent(const std::string& text,
                              const std::optional<std::string>& pictureName = std::nullopt,
                              std::optional<float> widthPercent = std::nullopt);
    virtual void onContentUpdated();
    virtual void onTap();
    virtual void animateIn(std::function<void()> completion = {});
    virtual void animateOut(std::function<void()> completion = {});

    void onStageChanged(bool onStage) override;
    Juggler& juggler() const;
    // A length doubled after it is cut to whole pixels, as halving is, so the layout keeps to them.
    static float twice(float length);

    AppContext& context;
    float scaleFactor;
    std::shared_ptr<Sprite> contentContainer;
    std::shared_ptr<DisplayObject> visual;
    std::shared_ptr<Label> continueLabel;
    std::shared_ptr<Label> tMessage;
    std::shared_ptr<Scale9Image> bg;  // set by the subclass
    float parentWidth = 0, parentHeight = 0;
    float targetWidth_ = 0;
    float paddingX, paddingY;
    float defaultMargin, minHeight;
    bool animated = true;
    bool diesOnTap;
    float headerHeight;

private:
    void listenToStageTouches();
    void dropStageTouches();
    void runDeathListeners();

    std::vector<std::function<void()>> deathListeners_;
    std::weak_ptr<DisplayObject> touchStage_;
    ListenerId stageListener_ = 0;
    bool addedOnce_ = false, dead_ = false;
};
