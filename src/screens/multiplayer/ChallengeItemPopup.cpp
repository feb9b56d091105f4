/*
 * Lays out the panel from design units, which the constructor and px() turn into scaled sizes, and
 * fills three layers of the menu popup: base content for the data field and the preview, labels
 * for the texts, and buttons. A subclass can call one of the two data field methods, which gather
 * rows for the shared addLevelDataField(), and can add bottom buttons once initButtons() has made
 * their container. The preview picture comes from storage or, failing that, from an HTTP reply
 * that fills it later.
 */
#include "screens/multiplayer/ChallengeItemPopup.h"

#include <algorithm>

#include "data/model/LevelFiles.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/utils/Strings.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Files.h"
#include "platform/host/Http.h"
#include "ui/component/LevelPreview.h"
#include "ui/component/UIButtons.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units.
constexpr float TITLE_Y = 20, TITLE_H = 70, TITLE_BG_INSET = 16, TITLE_BG_H = 90;
constexpr float CLOSE_INSET = 10;
constexpr float PREVIEW_SCALE = 0.85f;
constexpr float COLUMN_GAP = 36;  // between the names and the values of the data field
const Rect FIELD_SLICE{24, 24, 16, 16};
constexpr std::uint32_t GOLD = 0xFFD23C;

std::string levelText(int levelNum) {
    std::string text = "#";
    text.append(std::to_string(levelNum));
    return text;
}
}  // namespace

// Width and height arrive in design units and are scaled here for the base, so w_ and h_ are in
// the same units as the results of px() and must not be passed through it again.
ChallengeItemPopup::ChallengeItemPopup(AppContext& ctx, ChallengeModel challenge, std::string title,
                                       float width, float height, bool titleBackground,
                                       std::shared_ptr<DisplayObject> background)
    : MenuScreenPopup(ctx, width * ctx.scaleFactor(), height * ctx.scaleFactor(), std::move(background)),
      challenge_(std::move(challenge)),
      title_(std::move(title)),
      titleBackground_(titleBackground) {
    setName("challengePopup");
    removeWhenHidden = true;
}

// Gives 0 when there is no user controller, so callers always get a number to compare with the
// sender's and receiver's ids.
std::int64_t ChallengeItemPopup::myId() const {
    return context.userDataCtrl ? context.userDataCtrl->userData().userId : 0;
}

// The returned function keeps its own copy of the action but reads challenge_ through this when it
// runs, so the panel must still exist at that moment. An empty action makes the click do nothing.
std::function<void()> ChallengeItemPopup::call(const Action& action) const {
    return [this, action] {
        if (action) action(challenge_);
    };
}

// An override must call this one before it uses addBottomUIButton(), because the container for the
// bottom row is created here.
void ChallengeItemPopup::initButtons() {
    CloseButton* close = addCloseButton(0, 0);
    close->setName("closePopup");
    // Validated before its width is read, since the button is placed by its right edge.
    close->validate();
    close->setPosition(w_ - close->width() - px(CLOSE_INSET), px(CLOSE_INSET));
    bottomButtonsContainer = containerButtons->add<Sprite>();
}

// The title and its bar come first in the labels' layer, so that they are the first to appear.
void ChallengeItemPopup::initLabels() {
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    if (titleBackground_) {
        auto texture = context.assets ? context.assets->getTexture("title-bar-bg") : nullptr;
        const float s = scaleFactor();
        auto bar =
            std::make_shared<Scale9Image>(Scale9Textures{texture, Rect{24 * s, 24 * s, 16 * s, 16 * s}});
        bar->setWidth(w_ - 2 * px(TITLE_BG_INSET));
        bar->setHeight(px(TITLE_BG_H));
        bar->setPosition(px(TITLE_BG_INSET), px(TITLE_BG_INSET));
        containerLabels->addChildAt(std::move(bar), 0);
    } else if (context.assets) {
        auto bar = std::make_shared<Image>(context.assets->getTexture("sopa"));
        bar->setPosition((w_ - bar->width()) / 2, px(TITLE_Y + TITLE_H));
        containerLabels->addChildAt(std::move(bar), 0);
    }
    // The title leaves 100 units free on each side, which keeps it clear of the close button, and
    // a long title shrinks instead of wrapping. Over the title bar it is centred by height: 16 +
    // (90 - 70) / 2 = 26 units from the top.
    auto field = std::make_shared<TextField>(w_ - 2 * px(100), px(TITLE_H), title_, format);
    field->setName("popupTitle");
    field->setWordWrap(false);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(px(100),
                       titleBackground_ ? px(TITLE_BG_INSET + (TITLE_BG_H - TITLE_H) / 2) : px(TITLE_Y));
    // Repeats the conditions under which a bar was inserted above: with a bar at index 0 the title
    // goes to 1, just over it, and with none the title itself takes 0.
    const bool hasBar = titleBackground_ || context.assets;
    containerLabels->addChildAt(std::move(field), hasBar ? 1 : 0);
}

// The label doubles as the button's name. Each new button lays out the whole row again, so the
// buttons added before it move too.
UIButtonBase* ChallengeItemPopup::addBottomUIButton(const std::string& label, std::function<void()> callback,
                                                    int skin) {
    UIButtonBase* button = addUIButton(label, std::move(callback), 0, 0, bottomButtonsContainer, skin);
    button->setName(label);
    bottomButtons_.push_back(button);
    layoutBottomRow();
    return button;
}

// One button centred; more spread from the left padding to the right one.
void ChallengeItemPopup::layoutBottomRow() {
    const float pad = px(PADDING);
    const auto n = bottomButtons_.size();
    for (std::size_t i = 0; i < n; ++i) {
        DisplayObject* b = bottomButtons_[i];
        const float y = h_ - pad - b->height();
        if (n == 1) {
            b->setPosition((w_ - b->width()) / 2, y);
        } else {
            // The room is what is left for the button's own left edge, so the last one ends
            // exactly at the right padding even when widths differ. With a panel of 1260, padding
            // 20 and three buttons of 200, room is 1020 and they stand at 20, 530 and 1040. The
            // division by n - 1 is why a single button has its own branch.
            const float room = w_ - 2 * pad - b->width();
            b->setPosition(pad + room * static_cast<float>(i) / static_cast<float>(n - 1), y);
        }
    }
}

// Size multiplies the default font size. The box is 2.6 font sizes high, enough for about two
// lines, and starts 60 units in from either side: 1140 wide in a panel of 1260. Longer text is
// shrunk to fit.
TextField* ChallengeItemPopup::addLine(const std::string& text, float y, float size, std::uint32_t color,
                                       HAlign align) {
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.size *= size;
    format.color = color;
    format.hAlign = align;
    auto field =
        std::make_shared<TextField>(w_ - 2 * px(PADDING) - 2 * px(40), format.size * 2.6f, text, format);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(px(PADDING + 40), px(y));
    return containerLabels->addChild(std::move(field));
}

void ChallengeItemPopup::addLevelDataFieldPrivate(float y, bool showMyResult, float height) {
    const ChallengeModel& c = challenge_;
    std::vector<std::pair<std::string, std::string>> rows{
        {"Bet", "¼" + std::to_string(c.bet)},
        {"Based on level", levelText(c.levelNum())},
        {"Targets", std::to_string(c.targets)},
        {"Expires in", c.expired ? std::string("expired") : Strings::expiryToString(c.expiry)},
    };
    // The player's own result adds a fifth row, and only if there is one. A surrendered game has
    // no count to show, so its row has an empty name and just the word on the right.
    if (showMyResult)
        if (const auto mine = c.getMyResult(myId()))
            rows.emplace_back(mine->surrendered ? "" : "Shots Count", mine->surrendered
                                                                          ? std::string("surrendered")
                                                                          : std::to_string(mine->shotsCount));
    addLevelDataField(y, height, std::move(rows), false);
}

void ChallengeItemPopup::addLevelDataFieldPublic(float y, float height) {
    const ChallengeModel& c = challenge_;
    addLevelDataField(y, height,
                      {{"Bet", "¼" + std::to_string(c.bet)},
                       {"Based on level", levelText(c.levelNum())},
                       {"Times Played", Strings::timesPlayedToString(c.timesPlayed)},
                       {"Age", Strings::ageToString(c.age)},
                       {"Total", "¼" + std::to_string(c.totalReward)}},
                      true);
}

// Draws the brown field, then one pair of texts per row, then the preview at the right edge. The
// rows share the height evenly: at a height of 300, four rows are (300 - 30) / 4 = 67.5 units
// apart and start 25, 92.5, 160 and 227.5 below y. An empty list draws no text and never reaches
// the division by n.
void ChallengeItemPopup::addLevelDataField(float y, float height,
                                           std::vector<std::pair<std::string, std::string>> rows,
                                           bool goldenLastLine) {
    // A copy is kept for fieldRows(), so a second call replaces what that reports.
    rows_ = rows;
    const float s = scaleFactor();
    auto texture = context.assets ? context.assets->getTexture("popup-field-brown") : nullptr;
    auto field = std::make_shared<Scale9Image>(Scale9Textures{
        texture, Rect{FIELD_SLICE.x * s, FIELD_SLICE.y * s, FIELD_SLICE.width * s, FIELD_SLICE.height * s}});
    const float fieldW = w_ - 2 * px(PADDING);
    field->setWidth(fieldW);
    field->setHeight(px(height));
    field->setPosition(px(PADDING), px(y));
    containerBaseContent->addChild(std::move(field));

    // Names end and values begin around this line, 30% across the field. Each side stays half of
    // COLUMN_GAP away from it, so names are right-aligned up to splitX - 18 units and values start
    // at splitX + 18.
    const float splitX = px(PADDING) + fieldW * 0.3f;
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    const float rowH = format.size * 1.3f;
    const auto n = static_cast<float>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float rowY = px(y) + px(25) + (px(height) - px(30)) * static_cast<float>(i) / n;
        TextFormat left = format;
        left.hAlign = HAlign::right;
        left.vAlign = VAlign::top;
        auto l = std::make_shared<TextField>(splitX - px(PADDING) - px(10) - px(COLUMN_GAP) / 2, rowH,
                                             rows[i].first, left);
        l->setWordWrap(false);
        l->setAutoScale(true);
        l->setTouchable(false);
        l->setPosition(px(PADDING) + px(10), rowY);
        containerLabels->addChild(std::move(l));
        TextFormat right = format;
        right.hAlign = HAlign::left;
        right.vAlign = VAlign::top;
        if (goldenLastLine && i + 1 == rows.size()) right.color = GOLD;
        auto r = std::make_shared<TextField>(px(500), rowH, rows[i].second, right);
        r->setWordWrap(false);
        r->setAutoScale(true);
        r->setTouchable(false);
        r->setPosition(splitX + px(COLUMN_GAP) / 2, rowY);
        containerLabels->addChild(std::move(r));
    }

    // Without assets there are no textures for the preview, so preview_ stays null and preview()
    // has to be checked by its users.
    if (!context.assets) return;
    auto preview = std::make_shared<LevelPreview>(context.assets->getTexture("NoLevelPreview"),
                                                  context.assets->getTexture("thumbnailFrame"), s);
    preview->setName("challengePreview");
    // The scale is set before the position, which is worked out from the preview's width and
    // height.
    preview->setScale(PREVIEW_SCALE);
    preview_ = containerBaseContent->addChild(std::move(preview));
    preview_->setPosition(px(PADDING) + fieldW - preview_->width() - px(15),
                          px(y) + (px(height) - preview_->height()) / 2);
    loadChallengePreview(*preview_, challenge_, context);
}

// Stored pictures are keyed by the challenge's id and used as they are, without asking the server
// again. Otherwise the preview shows its loading state until the reply, and every way of failing
// ends in load(std::nullopt), so that it does not stay in that state.
void ChallengeItemPopup::loadChallengePreview(LevelPreview& preview, const ChallengeModel& challenge,
                                              AppContext& context) {
    const std::string file = LevelFiles::getChallengePreviewFile(challenge.id);
    if (Files::exists(Files::Root::storage, file)) {
        preview.load(Files::path(Files::Root::storage, file));
        return;
    }
    preview.setLoadingState();
    if (!context.serverDataCtrl) {
        preview.load(std::nullopt);
        return;
    }
    const int id = challenge.id;
    // The reply may come long after this method has returned. It holds the preview by reference,
    // so the preview's guard goes with the request, while the id and the file name are copied.
    Http::get(
        context.serverDataCtrl->screenshotUrl(id),
        [&preview, id, file](const HttpResult& reply) {
            // The picture is shown from the saved file, not from the reply, so a failed save
            // counts as a failed download. An empty body is refused before saving, or it would be
            // found as the stored copy next time.
            if (reply.ok() && reply.status == 200 && !reply.body.empty() &&
                Files::save(file, Files::Bytes(reply.body.begin(), reply.body.end())).error.empty()) {
                preview.load(Files::path(Files::Root::storage, file));
                return;
            }
            error("Could not download preview for ch#" + std::to_string(id));
            preview.load(std::nullopt);
        },
        preview.guard());
}

// The pivot is moved to the middle first, so that the position set at the end is that of the
// panel's centre. Only the height is held within the stage; x is used as given.
void ChallengeItemPopup::centreOn(float x, float y, float parentY) {
    setPivotX(w_ / 2);
    setPivotY(h_ / 2);
    float centre = parentY + y - px(lift_);
    if (const Stage* s = stage() ? stage() : context.stage) {
        const auto stageH = static_cast<float>(s->stageHeight());
        // For a stage of 720 and a panel of 640 the centre is kept between 320 and 400. A panel of
        // 800 cannot fit: the upper limit is then 320 and the lower one 360, and since the lower
        // is applied last the panel is centred on the stage.
        centre = std::max(std::min(centre, stageH - h_ / 2), std::min(h_ / 2, stageH / 2));
    }
    // The clamping was done in stage coordinates, so the parent's offset is taken off again.
    setPosition(x, centre - parentY);
}
