/*
 * Builds the settings screen and applies each change when its box is toggled. The title bar comes
 * first, because the credits and the pad take their top edge from its height; the boxes are then
 * created, spread over the pad and animated in. checkBoxes_ and boxX_ run in parallel, one resting
 * x for each box, and the entry animation reads them by the same index.
 */
#include "screens/options/OptionsScr.h"

#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/UISoundsController.h"
#include "engine/display/DisplayObjects.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/controls/Check.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Files.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units.
constexpr float CREDITS_BOTTOM_GAP = 10;
constexpr float PAD_MARGIN = 25;
constexpr float PAD_BOTTOM_MARGIN = 40;
constexpr float BOX_X = 75;
constexpr float BOX_END_GAP = 80;
// The stretchable middle of the pad's texture, before scaling; addPad multiplies it by the scale
// factor.
const Rect PAD_SLICE{155, 42, 10, 10};
}  // namespace

void OptionsScr::initialize() {
    BaseMenuScr::initialize();
    addBackground();
    addTitleBar("Settings", false, false, false);
    addCredits();
    scrollCredits();
    addPad();

    UserPreferences& prefs = context->userDataCtrl->preferences();
    addCheckBox("Music", prefs.audio.mzkEnabled(), [this](bool on) { onMusic(on); });
    addCheckBox("Sounds", prefs.audio.sfxEnabled(), [this](bool on) { onSounds(on); });
    // The box starts from the help manager's live flag, while the two above start from the
    // preferences; onTutorial writes to both places.
    addCheckBox("Tutorial", context->help->manager.enabled, [this](bool on) { onTutorial(on); });
    if (context->userDataCtrl->isLoggedIn())
        addCheckBox("Notifications", prefs.pushNotificationsEnabled(),
                    [this](bool on) { onNotifications(on); });
    // Needs the final number of boxes, which is 3 or 4 depending on the login.
    arrangeCheckBoxes();
    animateIn();
}

void OptionsScr::addCredits() {
    const float s = scaleFactor();
    const float w = static_cast<float>(stage()->stageWidth()), h = static_cast<float>(stage()->stageHeight());
    // The clip area starts one pixel inside the title bar's height and reaches down to the stage's
    // bottom, so the scrolling text is cut off at the bar.
    const float top = titleBar->height() - 1;
    auto clip = std::make_shared<Sprite>();
    clip->setName("credits");
    clip->setClipRect(Rect{0, top, w, h - top});
    creditsClip_ = addChild(std::move(clip));

    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    // A file that cannot be read gives an empty text, and the rest of the screen is still built.
    const std::string text = Files::readText(Files::Root::app, CREDITS_FILE).value_or("");
    auto field = std::make_shared<TextField>(DisplayObjects::half(w), 1, text, format);
    // The height of 1 is only a start: the field grows to fit its text, and scrollCredits works
    // out the distance to travel from the resulting height.
    field->setAutoSize(AutoSize::vertical);
    field->setHeight(field->height() + 1);
    field->setTouchable(false);
    credits_ = creditsClip_->addChild(std::move(field));
    // The top of the text starts 10 design units above the stage's bottom, so nearly all of it
    // waits below the edge.
    credits_->setPosition(DisplayObjects::half(w), h - CREDITS_BOTTOM_GAP * s);
}

void OptionsScr::addPad() {
    const float s = scaleFactor();
    const float w = static_cast<float>(stage()->stageWidth()), h = static_cast<float>(stage()->stageHeight());
    const Rect slice{PAD_SLICE.x * s, PAD_SLICE.y * s, PAD_SLICE.width * s, PAD_SLICE.height * s};
    auto pad =
        std::make_shared<Scale9Image>(Scale9Textures{context->assets->getTexture("listRowElementBg"), slice});
    const float top = titleBar->height() + PAD_MARGIN * s;
    pad->setPosition(PAD_MARGIN * s, top);
    // Keeps the pad in the left half with a margin on both sides: at scale 1 a stage 1000 wide
    // gives 500 - 50 = 450.
    pad->setWidth(DisplayObjects::half(w) - 2 * PAD_MARGIN * s);
    pad->setHeight(h - top - PAD_BOTTOM_MARGIN * s);
    pad_ = addChild(std::move(pad));
}

Check* OptionsScr::addCheckBox(const std::string& label, bool selected, std::function<void(bool)> onChange) {
    auto box = std::make_shared<Check>();
    box->setName(label);
    Check* raw = addChild(std::move(box));
    raw->setLabel(label);
    // Set before the handler listens, so that setting up changes nothing.
    raw->setSelected(selected);
    // Lays the box out now, so that arrangeCheckBoxes can read its real height.
    raw->validate();
    // The handler holds a plain pointer, because a shared one kept inside the box's own listener
    // would keep the box alive for ever.
    raw->on(
        EventType::CHANGE, [raw, onChange = std::move(onChange)] { onChange(raw->isSelected()); }, guard());
    raw->setX(BOX_X * scaleFactor());
    checkBoxes_.push_back(raw);
    boxX_.push_back(raw->x());
    return raw;
}

// The first box 80 below the pad's top, the last 80 above its bottom, the rest evenly between.
void OptionsScr::arrangeCheckBoxes() {
    const float s = scaleFactor();
    const float top = pad_->y(), height = pad_->height();
    const auto n = static_cast<float>(checkBoxes_.size());
    // At scale 1, a pad 700 high with 4 boxes gives a step of (700 - 160) / 3 = 180, so the
    // centres lie 80, 260, 440 and 620 below its top. A single box gets step 0, which avoids
    // dividing by zero.
    const float step = n > 1 ? (height - 2 * BOX_END_GAP * s) / (n - 1) : 0;
    for (std::size_t i = 0; i < checkBoxes_.size(); ++i) {
        Check* box = checkBoxes_[i];
        const float centre = top + BOX_END_GAP * s + static_cast<float>(i) * step;
        box->setY(static_cast<float>(static_cast<int>(centre - box->height() / 2)));
    }
}

void OptionsScr::onMusic(bool on) { context->userDataCtrl->preferences().audio.setMzkEnabled(on); }

void OptionsScr::onSounds(bool on) {
    context->userDataCtrl->preferences().audio.setSfxEnabled(on);
    // A sample, heard only when the sounds are now on.
    context->uiSoundsManager->playSoundChallengeFinishedVictory();
}

void OptionsScr::onTutorial(bool on) {
    // The manager's flag acts on the running game, the preference keeps the choice.
    context->help->manager.enabled = on;
    context->userDataCtrl->preferences().setTutorialEnabled(on);
    // Every tip shows again once the tutorial is back on.
    if (!on) context->help->manager.reset();
}

void OptionsScr::onNotifications(bool on) {
    context->userDataCtrl->setPushEnabled(on ? 1 : 0);
    // Comes after the change, so that the sync finds the new value.
    context->syncUserData();
}
