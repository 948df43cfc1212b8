/// An SVG document, and its pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/pipeline/SourceFile.h"
#include "engine/render/Bitmap.h"

namespace content {

class Svg {
public:
    /// Throws `DataError`, naming the file, when it is malformed or has no size.
    explicit Svg(const SourceFile& file);
    ~Svg();

    /// The root's `width` and `height`, in canvas units.
    engine::Vec2 Size() const { return mSize; }
    /// A root attribute made of exactly `count` numbers, none negative; empty when it is absent.
    std::vector<float> Numbers(const std::string& attribute, size_t count) const;

    engine::Bitmap Render(float pixelsPerUnit) const;

private:
    struct Document;

    [[noreturn]] void Fail(std::string_view reason) const;

    std::string mPath;
    std::unique_ptr<Document> mDocument;
    engine::Vec2 mSize{0.0f};
};

}  // namespace content
