#pragma once
// A clock that fills from the bottom, with the loading percentage under it, shown while a
// screen or dialog loads its asset folders.

#include <string>

#include "platform/display/Sprite.h"

class AdvancedAssetsManager;
class Image;
class Label;

class LoadingAnimation : public Sprite {
public:
    explicit LoadingAnimation(AdvancedAssetsManager& assets);

    // 0 to 1; ignored before the layout.
    void setProgress(float value);
    void setText(const std::string& text);
    Label* label() const { return t; }

protected:
    void onStageChanged(bool onStage) override;

private:
    Label* t = nullptr;
    AdvancedAssetsManager& assets;
    Sprite* clockContainer = nullptr;
    Image* clock = nullptr;
};
