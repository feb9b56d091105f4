#pragma once
// The panel that shows one challenge: a title, a close button, a field of the challenge's data
// rows with the level's preview beside it, and a row of buttons along the bottom. It asks the
// server nothing itself: each button calls the host back with the challenge. By default the
// panel is removed and disposed once hidden; a host may keep it through removeWhenHidden.

#include <functional>
#include <string>
#include <vector>

#include "data/challenges/ChallengeModel.h"
#include "ui/component/MenuScreenPopup.h"

class LevelPreview;
class TextField;

class ChallengeItemPopup : public MenuScreenPopup {
public:
    using Action = std::function<void(const ChallengeModel&)>;
    // Design units.
    static constexpr float DEFAULT_W = 1260, DEFAULT_H = 640, PADDING = 20, FIELD_H = 300;

    // Without a background the panel is the menu popups' default one.
    ChallengeItemPopup(AppContext& context, ChallengeModel challenge, std::string title,
                       float width = DEFAULT_W, float height = DEFAULT_H, bool titleBackground = false,
                       std::shared_ptr<DisplayObject> background = nullptr);

    const ChallengeModel& challenge() const { return challenge_; }
    const std::string& title() const { return title_; }
    // The texts of the data field, left and right, in their order.
    const std::vector<std::pair<std::string, std::string>>& fieldRows() const { return rows_; }
    LevelPreview* preview() const { return preview_; }

    // Centres the panel on (x, y) of its parent, less its lift, and moves it as little as needed
    // to keep it whole on the stage; the parent lies at parentY on the stage, unscaled.
    void centreOn(float x, float y, float parentY);

    // Fills the preview from the stored copy of the challenge's picture, downloading it first
    // when there is none.
    static void loadChallengePreview(LevelPreview& preview, const ChallengeModel& challenge,
                                     AppContext& context);

protected:
    void initButtons() override;
    void initLabels() override;
    UIButtonBase* addBottomUIButton(const std::string& label, std::function<void()> callback, int skin = 0);
    void layoutBottomRow();
    void addLevelDataFieldPrivate(float y, bool showMyResult, float height = FIELD_H);
    void addLevelDataFieldPublic(float y, float height = FIELD_H);
    void addLevelDataField(float y, float height, std::vector<std::pair<std::string, std::string>> rows,
                           bool goldenLastLine);
    // A line of text across the panel at y design units, in the font at `size` of its own.
    TextField* addLine(const std::string& text, float y, float size = 0.75f, std::uint32_t color = 0xFFFFFF,
                       HAlign align = HAlign::center);
    float px(float designUnits) const { return designUnits * scaleFactor(); }
    std::int64_t myId() const;
    // The host's callback with this panel's challenge, if the host gave one.
    std::function<void()> call(const Action& action) const;

    ChallengeModel challenge_;
    std::string title_;
    bool titleBackground_;
    Sprite* bottomButtonsContainer = nullptr;
    std::vector<DisplayObject*> bottomButtons_;
    std::vector<std::pair<std::string, std::string>> rows_;
    LevelPreview* preview_ = nullptr;
    // How far above the host's position the panel stands, in design units.
    float lift_ = 0;
};
