#pragma once
// Where a label's glyphs are drawn, for tests that look at a text as it shows rather than at its
// string: the first glyph of a line, the width of a blank in the label's font and size, and the
// texts that draw nothing.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Label.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace DrawnText {

// The label with that text under `root`, or none.
inline Label* find(DisplayObject* root, std::string_view text) {
    if (auto* label = dynamic_cast<Label*>(root); label && label->text() == text) return label;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(root))
        for (const auto& child : c->children())
            if (Label* found = find(child.get(), text)) return found;
    return nullptr;
}

// The left edge of the first glyph drawn on that line, in the coordinates of `space`.
inline float firstGlyphX(Label& label, int line, const DisplayObject& space) {
    label.validate();
    const TextField& field = *label.textRenderer();
    for (const PlacedGlyph& g : field.glyphs()) {
        if (g.line == line) return field.transformationMatrixTo(&space).transform({g.x, g.y}).x;
    }
    ADD_FAILURE() << "no glyph on line " << line << " of \"" << label.text() << "\"";
    return 0;
}

// How far a blank advances in the label's font at the size it is drawn.
inline float blank(Label& label) {
    label.validate();
    const TextField& field = *label.textRenderer();
    const BitmapFont& font = *field.format().font;
    return font.getChar(' ')->xAdvance * field.renderedSize() / font.size();
}

// The texts under `root` that show and draw no glyph, as a text without a font does.
inline std::vector<std::string> undrawn(DisplayObject* root) {
    std::vector<std::string> out;
    if (!root->visible()) return out;
    if (auto* field = dynamic_cast<TextField*>(root)) {
        bool blank = true;
        for (const char c : field->text()) blank = blank && (c == ' ' || c == '\n');
        if (!blank && field->glyphs().empty()) out.push_back(field->text());
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(root))
        for (const auto& child : c->children())
            for (std::string& text : undrawn(child.get())) out.push_back(std::move(text));
    return out;
}

}  // namespace DrawnText
