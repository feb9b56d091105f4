/*
 * Loads an SVG through librsvg, settles its size once, and then measures or rasterises single
 * elements or the whole drawing through cairo. The constructor fixes the viewport that the
 * measuring and rendering calls both pass to librsvg, so a box obtained from one can be handed to
 * the other in the same units. Failures go through fail with the file's path, after librsvg and
 * cairo objects held by raw pointer have been released.
 */
#include "Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "Error.h"

namespace bake {

namespace {

// Frees the GError on leaving the scope, also when fail throws. The message is returned as a
// std::string, so it outlives the error.
struct GErrorHolder {
    GError* error = nullptr;
    ~GErrorHolder() {
        if (error) g_error_free(error);
    }
    std::string message() const { return error && error->message ? error->message : "unknown error"; }
};

RsvgRectangle toRsvg(const Box& box) { return {box.x, box.y, box.w, box.h}; }

}  // namespace

// A box without width or height counts as empty and yields the other one unchanged, so its
// position cannot stretch the result. For example, {0, 0, 10, 10} and {5, 5, 10, 20} give {0, 0,
// 15, 25}.
Box unite(const Box& a, const Box& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const double right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

SvgDocument::SvgDocument(const std::filesystem::path& file) : file_(file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) fail(file, "no such SVG file");
    GErrorHolder error;
    GFile* gfile = g_file_new_for_path(file.c_str());
    handle_ = rsvg_handle_new_from_gfile_sync(gfile, RSVG_HANDLE_FLAGS_NONE, nullptr, &error.error);
    g_object_unref(gfile);
    if (!handle_) fail(file, "cannot parse SVG: {}", error.message());
    // Must precede the size query, since physical units convert by this value: 1in becomes 96
    // pixels.
    rsvg_handle_set_dpi(handle_, 96.0);

    double width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width, &height)) {
        document_ = {0, 0, width, height};
    } else {
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength w{}, h{};
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle_, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (!hasViewBox) {
            // A throwing constructor never runs the destructor, so the handle is released by hand
            // here.
            g_object_unref(handle_);
            handle_ = nullptr;
            fail(file, "the SVG has neither a size in pixels nor a viewBox");
        }
        // Only the viewBox's size is kept: "10 20 300 150" gives {0, 0, 300, 150}.
        document_ = {0, 0, viewBox.width, viewBox.height};
    }
    if (document_.w <= 0 || document_.h <= 0) {
        g_object_unref(handle_);
        handle_ = nullptr;
        fail(file, "the SVG has an empty size");
    }
}

SvgDocument::~SvgDocument() {
    if (handle_) g_object_unref(handle_);
}

bool SvgDocument::hasElement(const std::string& id) const {
    return rsvg_handle_has_sub(handle_, ("#" + id).c_str());
}

// Either output pointer may be null. Boxes come back in document coordinates, where the element
// sits within the whole drawing.
void SvgDocument::geometry(const std::string& id, Box* ink, Box* logical) const {
    if (!hasElement(id)) fail(file_, "no element with id '{}'", id);
    const RsvgRectangle viewport = toRsvg(document_);
    RsvgRectangle inkRect{}, logicalRect{};
    GErrorHolder error;
    if (!rsvg_handle_get_geometry_for_layer(handle_, ("#" + id).c_str(), &viewport, &inkRect, &logicalRect,
                                            &error.error))
        fail(file_, "cannot measure element '{}': {}", id, error.message());
    if (ink) *ink = {inkRect.x, inkRect.y, inkRect.width, inkRect.height};
    if (logical) *logical = {logicalRect.x, logicalRect.y, logicalRect.width, logicalRect.height};
}

Box SvgDocument::inkBox(const std::string& id) const {
    Box ink;
    geometry(id, &ink, nullptr);
    if (ink.w <= 0 || ink.h <= 0) fail(file_, "element '{}' paints nothing", id);
    return ink;
}

Box SvgDocument::logicalBox(const std::string& id) const {
    Box logical;
    geometry(id, nullptr, &logical);
    if (logical.w <= 0 || logical.h <= 0) fail(file_, "element '{}' has no area", id);
    return logical;
}

Image SvgDocument::render(const std::string& id, const Box& box, int width, int height) const {
    if (width <= 0 || height <= 0) fail(file_, "cannot render '{}' at {}x{}", id, width, height);
    if (!id.empty() && !hasElement(id)) fail(file_, "no element with id '{}'", id);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Cairo applies the later call first to coordinates, so the box's corner moves to the origin
    // before scaling. Box {10, 20, 50, 40} at 200x80 scales by 4 and 2, taking (60, 60) to (200,
    // 80).
    cairo_scale(cr, width / box.w, height / box.h);
    cairo_translate(cr, -box.x, -box.y);
    const RsvgRectangle viewport = toRsvg(document_);
    GErrorHolder error;
    const bool ok = id.empty()
                        ? rsvg_handle_render_document(handle_, cr, &viewport, &error.error)
                        : rsvg_handle_render_layer(handle_, cr, ("#" + id).c_str(), &viewport, &error.error);
    cairo_destroy(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    Image image;
    if (ok) {
        image = fromPremultipliedArgb(cairo_image_surface_get_data(surface), width, height,
                                      cairo_image_surface_get_stride(surface));
    }
    // Released only after the pixels are read, yet before fail can throw.
    cairo_surface_destroy(surface);
    if (!ok) fail(file_, "cannot render '{}': {}", id.empty() ? "the document" : id, error.message());
    return image;
}

}  // namespace bake
