#pragma once
// The display list's own light button: one picture with an optional caption, for buttons that
// need no skin per state. While pressed it shows a pressed look of its own, shrunk about its
// centre or darkened, and its touch area keeps the rest size. "triggered" when a touch that
// began on it ends over it; a disabled one is half transparent and takes no touches.

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"

// The caption's font is found by name among the registered fonts.
struct SimpleButtonText {
    std::string fontName;
    float size = 0;  // 0: the font's own
    std::uint32_t color = 0xFFFFFF;
};

class SimpleButton : public Sprite {
public:
    enum class PressedLook { shrink, darken };

    explicit SimpleButton(std::shared_ptr<Texture> upState, std::string text = "",
                          const SimpleButtonText& style = {});

    const std::string& text() const;
    void setText(std::string text);
    TextField* textField() const { return caption_; }
    Image* image() const { return image_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool v);
    void setPressedLook(PressedLook look) { look_ = look; }
    bool isDown() const { return down_; }

    DisplayObject* hitTest(Point local) override;

protected:
    void onStageChanged(bool onStage) override;

private:
    void handleTouch(TouchEvent& event);
    void setDown(bool down);

    Sprite* contents_;
    Image* image_;
    TextField* caption_;
    PressedLook look_ = PressedLook::shrink;
    bool enabled_ = true, down_ = false;
    int touchId_ = -1;
};
