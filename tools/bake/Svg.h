#pragma once
// One parsed SVG file, from which whole-document or single-element pictures are rendered at an
// exact pixel size.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Image.h"

struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's own name for its handle

namespace bake {

// A rectangle in the document's own units (its intrinsic viewport).
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

Box unite(const Box& a, const Box& b);

class SvgDocument {
public:
    // Throws BakeError naming the file when it is missing or cannot be parsed.
    explicit SvgDocument(const std::filesystem::path& file);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool hasElement(const std::string& id) const;
    // The whole document's viewport.
    Box documentBox() const { return document_; }
    // What the element paints, strokes included. Throws when the id is unknown or paints nothing.
    Box inkBox(const std::string& id) const;
    // The element's geometry without strokes; an unpainted rectangle serves as a frame.
    Box logicalBox(const std::string& id) const;

    // Renders the element (or the whole document when id is empty) so that `box` fills exactly
    // width x height pixels, antialiased.
    Image render(const std::string& id, const Box& box, int width, int height) const;

private:
    void geometry(const std::string& id, Box* ink, Box* logical) const;

    std::filesystem::path file_;
    ::_RsvgHandle* handle_ = nullptr;
    Box document_;
};

}  // namespace bake
