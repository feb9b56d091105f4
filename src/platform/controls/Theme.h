#pragma once
// The look of the controls in one place. A theme watches the display list under a root and runs,
// once for each new control, the initializer registered for that control's exact class, the first
// time the control joins the list under the root. A subclass of a registered class gets nothing:
// it was made to look different. The theme also holds the toolkit-wide factories of the text
// renderer (what labels draw with when nothing else is set) and of the text editor's style.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/controls/Control.h"
#include "platform/display/TextField.h"

// What a text input draws its text with; the font is found by name among the registered fonts.
struct TextEditorStyle {
    std::string fontName;
    float size = 0;  // 0: the font's own
    std::uint32_t color = 0xFFFFFF;
    bool displayAsPassword = false;
};

class Theme {
public:
    using TextRendererFactory = std::function<std::shared_ptr<TextField>()>;
    using TextEditorFactory = std::function<TextEditorStyle()>;

    explicit Theme(DisplayObjectContainer& root);
    virtual ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    template <class C>
    void setInitializer(std::function<void(C&)> initializer) {
        initializers_[std::type_index(typeid(C))] = [fn = std::move(initializer)](Control& c) {
            fn(static_cast<C&>(c));
        };
    }
    template <class C>
    void clearInitializer() {
        initializers_.erase(std::type_index(typeid(C)));
    }

    // Toolkit-wide; a theme sets them when it is built.
    static void setDefaultTextRendererFactory(TextRendererFactory factory);
    static void setDefaultTextEditorFactory(TextEditorFactory factory);
    // A text field as the default renderer makes it; without a factory, an empty one with word wrap.
    static std::shared_ptr<TextField> makeTextRenderer();
    static TextEditorStyle textEditorStyle();

private:
    void styleTree(DisplayObject& object);

    std::unordered_map<std::type_index, std::function<void(Control&)>> initializers_;
    Lifetime life_;
};
