/*
 * Sets up the look of the game's controls from one texture atlas. Construction first builds the
 * font with its icon glyphs and publishes the shared text formats, then registers one initializer
 * per control class. Those initializers fetch regions by name, and sizes given as constants are
 * multiplied by the theme's scale. The font step comes first because the button labels later look
 * the font up by its published name.
 */
#include "ui/skin/UISkin.h"

#include "global/Chars.h"
#include "global/Log.h"
#include "platform/controls/Check.h"
#include "platform/controls/Scale9Image.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/host/Files.h"
#include "ui/component/UIButtons.h"
#include "ui/skin/ThreeSliceSkinSelector.h"

namespace {
constexpr float SIZE_DEFAULT = 42, SIZE_BIG = 56, SIZE_SMALL = 28;
constexpr std::uint32_t WHITE = 0xFFFFFF, RED = 0xFF6622;
// The label buttons' three-slice cut and padding.
constexpr float BUTTON_FIRST = 55, BUTTON_MIDDLE = 5;
constexpr float BUTTON_PADDING_V = 8, BUTTON_PADDING_H = 25;
// The text input's nine-slice centre and padding.
constexpr float INPUT_CENTRE_X = 120, INPUT_CENTRE_Y = 41, INPUT_CENTRE_W = 5, INPUT_CENTRE_H = 1;
constexpr float INPUT_PADDING = 15;
constexpr float CHECK_GAP = 8, CHECK_MIN_TOUCH = 50;
}  // namespace

UISkin::UISkin(DisplayObjectContainer& root, std::shared_ptr<TextureAtlas> atlasTexture, float scaleFactor)
    : Theme(root), atlasTexture_(std::move(atlasTexture)), scale_(scaleFactor) {
    buildFont();
    registerInitializers();
}

// Null stands for a missing atlas as well as for an unknown region. The skinning methods test for
// it and leave that skin out.
std::shared_ptr<Texture> UISkin::region(const std::string& name) const {
    return atlasTexture_ ? atlasTexture_->getTexture(name) : nullptr;
}

void UISkin::buildFont() {
    const auto xml = Files::readText(Files::Root::app, FONT_FILE);
    std::string why;
    std::shared_ptr<BitmapFont> font;
    if (!xml) {
        Log::error(std::string("The theme font cannot be read: ") + FONT_FILE);
    } else {
        font = BitmapFont::fromXml(*xml, region(FONT_PAGE_REGION), &why);
        if (!font) Log::error("The theme font cannot be built: " + why);
    }
    if (font) {
        // The fraction is dropped to allow the integer shift below. With a font size of 42, an
        // icon 51 high gives 9 >> 1 = 4 and an offset of -4; one 39 high gives -3 >> 1 = -2 and is
        // lowered by 2.
        const int fontSize = static_cast<int>(font->size());
        for (const Chars::IconGlyph& glyph : Chars::ICON_GLYPHS) {
            auto texture = region(std::string(glyph.region));
            if (!texture) continue;
            BitmapChar ch;
            ch.id = glyph.codePoint;
            ch.texture = texture;
            // An icon taller than the font is raised by half the difference, cut as a 32-bit integer.
            ch.yOffset = static_cast<float>(-((static_cast<int>(texture->height()) - fontSize) >> 1));
            // The cursor moves by the icon's width plus its own extra: 40 wide with an extra of 4
            // advances 44.
            ch.xAdvance = texture->width() + static_cast<float>(glyph.extraAdvance);
            font->addChar(std::move(ch));
        }
        // Registered only after the icons are added, under the name by which buttonLabelFormat
        // finds it again.
        BitmapFont::registerFont(font->name(), font);
    }
    // A failed build leaves FONT null and FONT_NAME empty, yet the sizes, colours and alignments
    // below are still published.
    FONT = font;
    FONT_NAME = font ? font->name() : "";
    TEXTFORMAT_DEFAULT = TextFormat{FONT, SIZE_DEFAULT * scale_, WHITE, HAlign::center};
    TEXTFORMAT_BIG = TextFormat{FONT, SIZE_BIG * scale_, WHITE, HAlign::center};
    TEXTFORMAT_SMALL = TextFormat{FONT, SIZE_SMALL * scale_, WHITE, HAlign::center};
    TEXTFORMAT_DEFAULT_RED = TextFormat{FONT, SIZE_DEFAULT * scale_, RED, HAlign::center};

    // The lambda needs no capture because TEXTFORMAT_DEFAULT is static; it is read whenever a
    // renderer is made, so a later change to it reaches new fields.
    Theme::setDefaultTextRendererFactory([] {
        auto field = std::make_shared<TextField>(0, 0, "", TEXTFORMAT_DEFAULT);
        field->setWordWrap(true);
        return field;
    });
    // Copied into the lambda so that the editor factory does not depend on this theme object.
    const float editorSize = SIZE_DEFAULT * scale_;
    Theme::setDefaultTextEditorFactory([editorSize] {
        return TextEditorStyle{FONT_NAME, editorSize, WHITE, false};
    });
}

// The lambdas call virtual methods, so a derived theme can restyle one control by overriding its
// initializer. They capture this, so the theme has to live as long as they may be called.
void UISkin::registerInitializers() {
    setInitializer<UIButton>([this](UIButton& b) { uiButtonInitializer(b); });
    setInitializer<UIRedButton>([this](UIRedButton& b) { uiRedButtonInitializer(b); });
    setInitializer<UIYellowButton>([this](UIYellowButton& b) { uiYellowButtonInitializer(b); });
    setInitializer<BackButton>([this](BackButton& b) { backButtonInitializer(b); });
    setInitializer<DeleteButton>([this](DeleteButton& b) { deleteButtonInitializer(b); });
    setInitializer<CloseButton>([this](CloseButton& b) { closeButtonInitializer(b); });
    setInitializer<TextInput>([this](TextInput& t) { textInputInitializer(t); });
    setInitializer<Check>([this](Check& c) { checkInitializer(c); });
}

TextFormat UISkin::buttonLabelFormat() const {
    return TextFormat{BitmapFont::getFont(FONT_NAME), SIZE_DEFAULT * scale_, WHITE, HAlign::left};
}

void UISkin::labelButton(Button& button, const std::string& upRegion) {
    auto selector = std::make_shared<ThreeSliceSkinSelector>();
    const float first = BUTTON_FIRST * scale_, middle = BUTTON_MIDDLE * scale_;
    if (auto up = region(upRegion)) selector->defaultValue = Scale3Textures{up, first, middle};
    if (auto disabled = region("button-disabled-skin"))
        selector->setValueForState(Scale3Textures{disabled, first, middle}, ButtonState::DISABLED);
    button.setStateToSkinFunction(ThreeSliceSkinSelector::asSkinFunction(std::move(selector)));
    button.setPadding(BUTTON_PADDING_V * scale_, BUTTON_PADDING_H * scale_, BUTTON_PADDING_V * scale_,
                      BUTTON_PADDING_H * scale_);
    button.setLabelFormat(buttonLabelFormat());
}

void UISkin::imageButton(Button& button, const std::string& name) {
    // Makes a new Image per button, over the shared texture. A missing region leaves the default
    // skin as it was.
    if (auto texture = region(name)) button.setDefaultSkin(std::make_shared<Image>(texture));
}

void UISkin::uiButtonInitializer(Button& button) { labelButton(button, "button-up-skin"); }
void UISkin::uiRedButtonInitializer(Button& button) { labelButton(button, "red-button-up-skin"); }
void UISkin::uiYellowButtonInitializer(Button& button) { labelButton(button, "yellow-button-up-skin"); }
void UISkin::backButtonInitializer(Button& button) { imageButton(button, "back-btn-up"); }
void UISkin::deleteButtonInitializer(Button& button) { imageButton(button, "delete-btn-up"); }
void UISkin::closeButtonInitializer(Button& button) { imageButton(button, "close-btn-up"); }

void UISkin::textInputInitializer(TextInput& input) {
    auto texture = region("text-input");
    if (texture) {
        // The centre is scaled along with the texture: at scale 0.5 it is x 60, y 20.5, width 2.5
        // and height 0.5.
        const Rect centre{INPUT_CENTRE_X * scale_, INPUT_CENTRE_Y * scale_, INPUT_CENTRE_W * scale_,
                          INPUT_CENTRE_H * scale_};
        // Three images: a skin has one parent at a time.
        input.setBackgroundSkin(std::make_shared<Scale9Image>(Scale9Textures{texture, centre}));
        input.setBackgroundDisabledSkin(std::make_shared<Scale9Image>(Scale9Textures{texture, centre}));
        input.setBackgroundFocusedSkin(std::make_shared<Scale9Image>(Scale9Textures{texture, centre}));
    }
    input.setPadding(INPUT_PADDING * scale_);
}

// Either icon may be missing without affecting the other. The gap and the minimum touch area are
// set in both cases, so a small picture still has a touch target of 50 x scale.
void UISkin::checkInitializer(Check& check) {
    if (auto off = region("check-bg")) check.setDefaultIcon(std::make_shared<Image>(off));
    if (auto on = region("checked-bg")) check.setDefaultSelectedIcon(std::make_shared<Image>(on));
    check.setGap(CHECK_GAP * scale_);
    check.setMinTouchSize(CHECK_MIN_TOUCH * scale_, CHECK_MIN_TOUCH * scale_);
}
