#pragma once
// The frame every buy dialog of the shop shares: a dimmer over the whole stage that takes every
// touch beside the panel, the 1250 × 600 panel with its title pad, its close button and its
// bottom row, centred on the stage but never more than 110 design units from its top. The panel
// pops in when the dialog goes on the stage and shrinks away on close; then the close callback
// runs, and the host removes the dialog.

#include <functional>
#include <string>

#include "platform/display/Sprite.h"

class AdvancedAssetsManager;
class AppContext;
class CloseButton;
class Label;
class Quad;
class UIButtonHoldable;
class ServerError;
class ShopBuyPriceChooser;
struct Price;

class ShopBuyDialog : public Sprite {
public:
    static constexpr int WIDTH_DESIGN = 1250;
    static constexpr int HEIGHT_DESIGN = 600;

    ShopBuyDialog(AppContext& context, AdvancedAssetsManager& assets, std::function<void()> onClose);

    // Also the close button's handler.
    virtual void close();

    Sprite* panel() const { return panel_; }
    CloseButton* closeButton() const { return closeBtn_; }
    Label* titleLabel() const { return titleL_; }
    // The text at the left of the bottom row; none in a dialog without a row.
    Label* rowLabel() const { return rowL_; }

protected:
    void onStageChanged(bool onStage) override;

    virtual std::string titleText() const = 0;
    virtual bool hasBottomRow() const { return true; }
    // The title pad, the title, the close button and the bottom row; at once unless a dialog
    // has to load first and builds them itself.
    virtual bool buildsHeaderAtOnce() const { return true; }
    void buildHeader();
    // The dialog's own parts, on the panel, before it pops in.
    virtual void buildContent() = 0;
    // After the panel has shrunk away; calls the close callback.
    virtual void onClosed();

    // "Monkey likes bananas." or "... gems." when a total is beyond the balance; true then.
    bool refuseShortage(long long bananas, long long gems);
    void popMessage(const std::string& text, float widthPercent);
    // A purchase through a price chooser: the exact total of the pressed currency is checked
    // against the balance, then the operation runs with the chooser and the close button
    // disabled. A refusal enables them again and shows its message; success calls onDone.
    using Operation =
        std::function<void(std::function<void()> ok, std::function<void(const ServerError&)> fail)>;
    void buyThrough(ShopBuyPriceChooser& chooser, const Price& price, const Operation& operation,
                    std::function<void()> onDone);
    // Design units to whole pixels.
    float px(float design) const { return static_cast<float>(static_cast<int>(design * s_)); }
    void setCloseEnabled(bool enabled);
    // The "decrease" or "increase" button of the bottom row, repeating while held.
    UIButtonHoldable* addStepper(const char* name, std::function<void()> onStep);
    void playPurchaseSound();

    AppContext& context_;
    AdvancedAssetsManager& assets_;
    std::function<void()> onClose_;
    float s_;
    Quad* dimmer_ = nullptr;
    Sprite* panel_ = nullptr;
    CloseButton* closeBtn_ = nullptr;
    Label* titleL_ = nullptr;
    Label* rowL_ = nullptr;
    bool closing_ = false;

private:
    void build();
    bool built_ = false;
};

// The messages of a refused purchase.
namespace ShopMessages {
inline constexpr const char* NO_BANANAS = "Monkey likes bananas.\nYou don't have enough !";
inline constexpr const char* NO_GEMS = "Monkey likes gems.\nYou don't have enough !";
inline constexpr float WIDTH_PERCENT = 50;
}  // namespace ShopMessages
