#pragma once
// Where a label's glyphs are drawn, for tests that look at a text as it shows rather than at its
// string: the first glyph of a line, and the width of a blank in the label's font and size.

#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace DrawnText
