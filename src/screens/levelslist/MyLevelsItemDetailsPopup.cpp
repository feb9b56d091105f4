/*
 * Builds and animates the mode switch button and the level panel of the campaign map. The button
 * cross-fades two stacked pictures on a juggler and blocks touches until the new one is in. The
 * panel is filled by init methods that leave raw pointers to its preview, rows and labels in the
 * members, and refresh() later writes the level into them. A level may arrive before or after the
 * labels exist, and its preview picture is loaded last, when the opening animation has ended.
 */
#include "screens/levelslist/MyLevelsItemDetailsPopup.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "siege/preview/ThumbnailsHelper.h"
#include "ui/component/LevelPreview.h"
#include "ui/component/UIButtons.h"

namespace {
// Rows of the panel and the places within them, in design units.
constexpr float ROW_CLOSE_Y = 25, ROW_BUTTONS_Y = 125, ROW_LABELS_Y = 25;
constexpr float CLOSE_X = 1135, CLOSE_Y = 15;
// These places are relative to the row, so the offsets add up: the buttons sit at 125 + 105 = 230
// units down their layer.
constexpr float EDIT_X = 450, TEST_X = 650, NEW_GAME_X = 950, BUTTONS_Y = 105;
constexpr float NUMBER_X = 470, OBJECTS_X = 620, TARGETS_X = 840, LABELS_Y = 20;
constexpr double ROW_PERIOD = 0.1, ROW_TIME = 0.25;
}  // namespace

// Both pictures are centred on the button's origin, so they overlap and scale around the same
// point during a switch. They take no touches themselves; the transparent quad does, which keeps
// the touch area still while the pictures shrink and grow. For a 100 by 80 picture the quad starts
// at -50, -40.
RebuildingButton::RebuildingButton(AdvancedAssetsManager& assets, Juggler& juggler) : juggler_(juggler) {
    auto picture = [&](const char* name) {
        auto image = assets.getAtlasImage(name, "singleplayer");
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        image->setTouchable(false);
        return addChild(std::move(image));
    };
    build_ = picture("button-build");
    shoot_ = picture("button-shoot");
    shoot_->setVisible(false);
    auto area = std::make_shared<Quad>(shoot_->width(), shoot_->height());
    area->setAlpha(0);
    area->setPosition(-shoot_->width() / 2, -shoot_->height() / 2);
    area_ = addChild(std::move(area));
    setName("buildButton");
}

DisplayObject& RebuildingButton::touchArea() const { return *area_; }

// Records the state and dims the button, but leaves touchable() alone because switching() reads
// it. A host that wants to ignore taps on a disabled button has to ask enabled().
void RebuildingButton::setEnabled(bool value) {
    enabled_ = value;
    setAlpha(value ? 1 : DISABLED_ALPHA);
}

// The picture that fades in for build mode is shoot_, and build_ comes back for play mode. Setting
// the mode already held returns early, so it neither replays the fade nor blocks touches.
void RebuildingButton::setBuildMode(bool value) {
    if (value == buildMode_) return;
    buildMode_ = value;
    Image* from = value ? build_ : shoot_;
    Image* to = value ? shoot_ : build_;
    from->setVisible(true);
    to->setVisible(true);
    setTouchable(false);
    // Old tweens go first, so that a switch begun during another one does not have two tweens
    // pulling at the same alpha and scale.
    juggler_.removeTweens(from);
    from->setAlpha(1);
    from->setScale(1);
    juggler_.tween(from, SWITCH_OUT).alpha(0).scale(0.8f).ease(Ease::out);
    juggler_.removeTweens(to);
    to->setAlpha(0);
    to->setScale(1.5f);
    // The new picture waits 0.5 while the old one is gone after 0.2, so neither shows for 0.3 in
    // between. Touches return at 0.5 + 0.2 = 0.7.
    juggler_.tween(to, SWITCH_IN).delay(SWITCH_IN_DELAY).alpha(1).scale(1).then([this] {
        setTouchable(true);
    });
}

// The end of the fade-in calls back into this object, so the tweens must be gone before the button
// is.
void RebuildingButton::dispose() {
    juggler_.removeTweens(build_);
    juggler_.removeTweens(shoot_);
    Sprite::dispose();
}

MyLevelsItemDetailsPopup::MyLevelsItemDetailsPopup(AppContext& context)
    : MenuScreenPopup(context, BG_W * context.scaleFactor(), BG_H * context.scaleFactor()) {
    setName("MyLevelsItemDetailsPopup");
}

Sprite* MyLevelsItemDetailsPopup::addRow(DisplayObjectContainer& layer, float y) {
    auto* row = layer.add<Sprite>();
    row->setY(y * scaleFactor());
    return row;
}

void MyLevelsItemDetailsPopup::initBaseContent() {
    const float s = scaleFactor();
    AdvancedAssetsManager& assets = *context.assets;
    auto preview = std::make_shared<LevelPreview>(assets.getTexture("NoLevelPreview"),
                                                  assets.getTexture("thumbnailFrame"), s);
    preview_ = containerBaseContent->addChild(std::move(preview));
    // The same margin is used on both axes, so the left gap equals the one above and below: a
    // preview 300 high in a panel of 380 gets 40.
    const float margin = (h_ - preview_->height()) / 2;
    preview_->setPosition(margin, margin);
}

void MyLevelsItemDetailsPopup::initButtons() {
    const float s = scaleFactor();
    closeRow_ = addRow(*containerButtons, ROW_CLOSE_Y);
    addCloseButton(CLOSE_X * s, CLOSE_Y * s, closeRow_);
    buttonsRow_ = addRow(*containerButtons, ROW_BUTTONS_Y);
    // Wraps a pointer to the callback member, not its present value. The member is read at the
    // tap, so the host may set or replace it after the buttons are built, and an empty one does
    // nothing.
    auto call = [this](std::function<void()> MyLevelsItemDetailsPopup::*callback) {
        return [this, callback] {
            if (this->*callback) (this->*callback)();
        };
    };
    addUIButton("Edit", call(&MyLevelsItemDetailsPopup::onClickedEdit), EDIT_X * s, BUTTONS_Y * s,
                buttonsRow_);
    addUIButton("Test", call(&MyLevelsItemDetailsPopup::onClickedUse), TEST_X * s, BUTTONS_Y * s,
                buttonsRow_);
    addUIButton(" New game ", call(&MyLevelsItemDetailsPopup::onClickedChallenge), NEW_GAME_X * s,
                BUTTONS_Y * s, buttonsRow_);
}

void MyLevelsItemDetailsPopup::initLabels() {
    const float s = scaleFactor();
    labelsRow_ = addRow(*containerLabels, ROW_LABELS_Y);
    number_ = addLabel("#", NUMBER_X * s, LABELS_Y * s, labelsRow_);
    objects_ = addLabel("Objects\n", OBJECTS_X * s, LABELS_Y * s, labelsRow_);
    targets_ = addLabel("Targets\n", TARGETS_X * s, LABELS_Y * s, labelsRow_);
    // Catches up on an update() that came before the labels. refresh() also uses preview_, so the
    // base content must be built by then.
    if (hasLevel_) refresh();
}

void MyLevelsItemDetailsPopup::update(const MyLevelVO& level) {
    levelData_ = level;
    hasLevel_ = true;
    refresh();
}

// Without labels it returns quietly, and initLabels() calls it again. Clearing the preview removes
// the picture of the level shown before; the new one is loaded in onAnimateInComplete(), not here.
void MyLevelsItemDetailsPopup::refresh() {
    if (!number_) return;
    const MapData& map = levelData_.mapData;
    // Built by appending: GCC 12 warns falsely about a literal added to a temporary string.
    auto line = [](std::string head, long long value) { return head.append(std::to_string(value)); };
    number_->setText(line("#", map.levelNum));
    objects_->setText(line("Objects\n", map.objectsCount));
    targets_->setText(line("Targets\n", map.targetsCount));
    for (Label* label : {number_, objects_, targets_}) label->validate();
    preview_->clear();
}

// The preview, then within each row its parts one after another.
void MyLevelsItemDetailsPopup::animateComponentsIn() {
    Animations::animateChildrenInProcedurally(*containerBaseContent, ROW_PERIOD, ROW_TIME, juggler);
    // The rows are passed one by one because a layer holds its row as a single child, which would
    // move as one block.
    for (Sprite* row : {closeRow_, buttonsRow_, labelsRow_})
        Animations::animateChildrenInProcedurally(*row, ROW_PERIOD, ROW_TIME, juggler);
}

void MyLevelsItemDetailsPopup::onAnimateInComplete() {
    // The picture is read only once the panel stands, so that decoding never stalls the pop-in.
    if (hasLevel_) preview_->load(ThumbnailsHelper::getLevelPreviewPath(levelData_.mapData.levelNum));
}

void MyLevelsItemDetailsPopup::dispose() {
    onClickedEdit = nullptr;
    onClickedUse = nullptr;
    onClickedChallenge = nullptr;
    MenuScreenPopup::dispose();
}
