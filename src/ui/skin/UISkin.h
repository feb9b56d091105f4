#pragma once
// The one theme of the game. It builds the bitmap font in which every text is drawn, with the
// icon glyphs drawn as pictures inside texts, publishes that font and four text formats for all
// screens, installs the toolkit's default text renderer and editor, and skins the theme's
// button classes, text inputs and check boxes by their exact class. Built once, when the first
// asset folders have loaded and before the first screen shows.

#include <memory>
#include <string>

#include "platform/controls/Theme.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextureAtlas.h"

class Button;
class TextInput;
class Check;

class UISkin : public Theme {
public:
    static constexpr const char* FONT_FILE = "assets/fonts/vendrifeaver.fnt";
    static constexpr const char* FONT_PAGE_REGION = "vendrifeaver";

    // Empty until the theme is built.
    static inline std::shared_ptr<BitmapFont> FONT;
    static inline std::string FONT_NAME;
    static inline TextFormat TEXTFORMAT_DEFAULT;
    static inline TextFormat TEXTFORMAT_BIG;
    static inline TextFormat TEXTFORMAT_SMALL;
    static inline TextFormat TEXTFORMAT_DEFAULT_RED;

    UISkin(DisplayObjectContainer& root, std::shared_ptr<TextureAtlas> atlasTexture, float scaleFactor = 1);

    const std::shared_ptr<TextureAtlas>& atlasTexture() const { return atlasTexture_; }
    float scale() const { return scale_; }

    // The label format of the label buttons: the theme font, 42 x s, white, left-aligned.
    TextFormat buttonLabelFormat() const;

protected:
    virtual void uiButtonInitializer(Button& button);
    virtual void uiRedButtonInitializer(Button& button);
    virtual void uiYellowButtonInitializer(Button& button);
    virtual void backButtonInitializer(Button& button);
    virtual void deleteButtonInitializer(Button& button);
    virtual void closeButtonInitializer(Button& button);
    virtual void textInputInitializer(TextInput& input);
    virtual void checkInitializer(Check& check);

private:
    void buildFont();
    void registerInitializers();
    void labelButton(Button& button, const std::string& upRegion);
    void imageButton(Button& button, const std::string& region);
    std::shared_ptr<Texture> region(const std::string& name) const;

    std::shared_ptr<TextureAtlas> atlasTexture_;
    float scale_ = 1;
};
