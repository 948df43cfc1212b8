/*
 * Loads an SVG with librsvg and draws it into an RGBA bitmap through Cairo. The constructor parses
 * the file, keeps the root's attributes and settles the size, so Numbers and Render work from a
 * document already known to have positive sides. Errors leave through Fail, which puts the path in
 * front of the reason.
 */
#include "content/art/Svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace content {
namespace {

using namespace engine;
using Attributes = std::map<std::string, std::string>;

constexpr int kMaxPixelsPerSide = 4096;

std::string TakeMessage(GError* error) {
    std::string message = error->message;
    g_error_free(error);
    return message;
}

/// The renderer does not give out attributes, so the root's start tag is parsed once more.
Attributes RootAttributes(std::string_view document) {
    // Without "<svg" the tag is empty and so are the attributes; a bare npos would make substr
    // throw.
    const size_t start = std::min(document.find("<svg"), document.size());
    const std::string_view tag = document.substr(start, document.find('>', start) + 1 - start);

    GMarkupParser parser{};
    parser.start_element = [](GMarkupParseContext*, const char*, const char** names, const char** values,
                              void* found, GError**) {
        for (; *names; ++names, ++values) static_cast<Attributes*>(found)->emplace(*names, *values);
    };
    Attributes attributes;
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, &attributes, nullptr);
    // Only the start tag is parsed. The context is not asked to finish the document, since GLib
    // would then report the root as unclosed.
    g_markup_parse_context_parse(context, tag.data(), std::ssize(tag), nullptr);
    g_markup_parse_context_free(context);
    return attributes;
}

/// Cairo keeps each pixel as one native word of the form 0xAARRGGBB.
void ReorderToRgba(std::string& pixels) {
    // Shifting the whole word gives the same bytes on either byte order: 0x80402010 becomes 40 20
    // 10 80. Colours stay multiplied by alpha, as Cairo stores them.
    for (size_t at = 0; at < pixels.size(); at += Bitmap::kBytesPerPixel) {
        uint32_t word = 0;
        std::memcpy(&word, &pixels[at], sizeof word);
        pixels[at] = static_cast<char>(word >> 16);
        pixels[at + 1] = static_cast<char>(word >> 8);
        pixels[at + 2] = static_cast<char>(word);
        pixels[at + 3] = static_cast<char>(word >> 24);
    }
}

}  // namespace

struct Svg::Document {
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    Attributes attributes;
};

Svg::Svg(const SourceFile& file) : mPath(file.path), mDocument(std::make_unique<Document>()) {
    GError* error = nullptr;
    mDocument->handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.bytes.data()),
                                                      file.bytes.size(), &error));
    if (!mDocument->handle) Fail(error ? TakeMessage(error) : "not an SVG document");
    mDocument->attributes = RootAttributes(file.bytes);

    double width = 0.0;
    double height = 0.0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(mDocument->handle.get(), &width, &height) || width <= 0.0 ||
        height <= 0.0) {
        Fail("the root needs a width and a height");
    }
    mSize = Vec2(width, height);
}

// Stands here because unique_ptr can delete a Document only where the type is complete.
Svg::~Svg() = default;

std::vector<float> Svg::Numbers(const std::string& attribute, size_t count) const {
    const auto found = mDocument->attributes.find(attribute);
    if (found == mDocument->attributes.end()) return {};
    std::istringstream words(found->second);
    std::vector<float> numbers(count);
    for (float& number : numbers) {
        // White space parts the numbers. For a count of 4, "1 2 3" fails here and "1 2 3 4 5" at
        // the check for leftovers; a comma fails too.
        if (!(words >> number) || number < 0.0f) Fail(fmt::format("{} needs {} number(s)", attribute, count));
    }
    if (std::string rest; words >> rest) Fail(fmt::format("{} needs {} number(s)", attribute, count));
    return numbers;
}

Bitmap Svg::Render(float pixelsPerUnit) const {
    const Vec2 pixels(std::round(mSize.x * pixelsPerUnit), std::round(mSize.y * pixelsPerUnit));
    if (std::min(pixels.x, pixels.y) < 1.0f || std::max(pixels.x, pixels.y) > kMaxPixelsPerSide) {
        Fail(fmt::format("each side must be 1 to {} pixels long", kMaxPixelsPerSide));
    }
    Bitmap bitmap = Bitmap::Blank(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    // Cairo draws straight into the bitmap's own memory, so the pixels must not be reallocated
    // while the surface lives.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * Bitmap::kBytesPerPixel);
    cairo_t* painter = cairo_create(surface);
    // The scale comes from the rounded sides, so the drawing ends exactly at the last pixel: 33.3
    // units at 1.5 give 49.95, hence 50 pixels and a scale of 50 / 33.3.
    cairo_scale(painter, pixels.x / mSize.x, pixels.y / mSize.y);

    const RsvgRectangle viewport{0.0, 0.0, mSize.x, mSize.y};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(mDocument->handle.get(), painter, &viewport, &error);
    // Both are released before the check, so that a failed drawing does not leak them when Fail
    // throws.
    cairo_destroy(painter);
    cairo_surface_destroy(surface);
    if (!drawn) Fail(TakeMessage(error));

    ReorderToRgba(bitmap.pixels);
    return bitmap;
}

void Svg::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", mPath, reason));
}

}  // namespace content
