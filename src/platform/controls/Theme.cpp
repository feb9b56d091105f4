/*
 * Styles controls as they join the list under a root: the ADDED listener hands each added object
 * to styleTree, which walks down through its children and looks up an initializer by the control's
 * dynamic type. The toolkit-wide factories live in function-local statics, built on first use, and
 * are consulted on each call, so a new factory affects only what is made after it is set.
 */
#include "platform/controls/Theme.h"

namespace {
Theme::TextRendererFactory& rendererFactory() {
    static Theme::TextRendererFactory factory;
    return factory;
}
Theme::TextEditorFactory& editorFactory() {
    static Theme::TextEditorFactory factory;
    return factory;
}
}  // namespace

Theme::Theme(DisplayObjectContainer& root) {
    // The lambda holds this, so it is bound to life_ and no longer runs once the theme is gone,
    // even if the root lives on.
    root.addEventListener(
        EventType::ADDED,
        [this](Event& e) {
            if (auto* added = dynamic_cast<DisplayObject*>(e.target())) styleTree(*added);
        },
        life_.guard());
}

Theme::~Theme() = default;

// A container may join with its children already inside; they are new to the root as well.
void Theme::styleTree(DisplayObject& object) {
    if (auto* control = dynamic_cast<Control*>(&object); control && !control->styled_) {
        // Set before the initializer runs, so that adding children or moving the control from
        // inside it cannot style it twice. It is set without a match too: an initializer
        // registered later does not reach this control.
        control->styled_ = true;
        auto it = initializers_.find(std::type_index(typeid(*control)));
        if (it != initializers_.end()) it->second(*control);
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        const auto children = container->children();  // an initializer may add children
        for (const auto& child : children) styleTree(*child);
    }
}

void Theme::setDefaultTextRendererFactory(TextRendererFactory factory) {
    rendererFactory() = std::move(factory);
}

void Theme::setDefaultTextEditorFactory(TextEditorFactory factory) { editorFactory() = std::move(factory); }

std::shared_ptr<TextField> Theme::makeTextRenderer() {
    if (auto& factory = rendererFactory()) {
        // A factory may return null; the plain field below is then used, so callers get a field
        // either way.
        if (auto field = factory()) return field;
    }
    auto field = std::make_shared<TextField>(0, 0);
    field->setWordWrap(true);
    return field;
}

TextEditorStyle Theme::textEditorStyle() {
    if (auto& factory = editorFactory()) return factory();
    return {};
}
