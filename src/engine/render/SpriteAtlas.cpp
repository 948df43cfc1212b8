// The payload is a run of blocks, each after its length in four little-endian bytes: first an index in
// CBOR, then the zstd-compressed pixels of each page.

#include "engine/render/SpriteAtlas.h"

#include <zstd.h>

#include "engine/core/Value.h"

namespace engine {

namespace {

constexpr int kCompressionLevel = 3;
constexpr size_t kLengthBytes = 4;
constexpr std::string_view kPngSuffix = ".png";

void AppendBlock(std::string& payload, std::string_view block) {
    for (size_t i = 0; i < kLengthBytes; ++i) payload += static_cast<char>(block.size() >> (8 * i));
    payload += block;
}

std::string_view Take(std::string_view& rest, size_t count) {
    if (rest.size() < count) throw DataError("The sprite atlas is truncated");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::string_view TakeBlock(std::string_view& rest) {
    const std::string_view prefix = Take(rest, kLengthBytes);
    size_t length = 0;
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{static_cast<uint8_t>(prefix[i])} << (8 * i);
    return Take(rest, length);
}

std::string Compress(std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size()));
    return packed;
}

/// Unpacks a page strip by strip, so that it never lies in main memory as a whole. Each reading of the page
/// has one of its own.
class PageReader {
public:
    PageReader(int width, int height, std::shared_ptr<const std::string> packed)
        : mWidth(width),
          mRowsLeft(height),
          mPacked(std::move(packed)),
          mContext(ZSTD_createDCtx(), ZSTD_freeDCtx) {}

    std::optional<Bitmap> operator()() {
        Bitmap strip = Bitmap::Blank(mWidth, std::min(mRowsLeft, Texture::kStripRows));
        mRowsLeft -= strip.height;
        ZSTD_inBuffer in{mPacked->data(), mPacked->size(), mPosition};
        ZSTD_outBuffer out{strip.pixels.data(), strip.pixels.size(), 0};
        // With all the input at hand, one call fills the strip; the last also checks the sum and gives 0.
        const size_t result = ZSTD_decompressStream(mContext.get(), &out, &in);
        mPosition = in.pos;
        if (ZSTD_isError(result) || out.pos != out.size || (mRowsLeft == 0 && result != 0))
            return std::nullopt;
        return strip;
    }

private:
    int mWidth;
    int mRowsLeft;
    std::shared_ptr<const std::string> mPacked;
    size_t mPosition = 0;
    // Shared only because a reader must be copyable; no reader is copied once it has begun.
    std::shared_ptr<ZSTD_DCtx> mContext;
};

TexturePtr ReadPage(const Value& page, std::string_view packed) {
    const int width = page["width"].AsInt();
    const int height = page["height"].AsInt();
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
        throw DataError("A page of the sprite atlas has an impossible size");
    }
    return std::make_shared<Texture>(width, height,
                                     [width, height, bytes = std::make_shared<const std::string>(packed)] {
                                         return Texture::Reader(PageReader(width, height, bytes));
                                     });
}

// An outline, when there is one, follows the other numbers as a list of its points' coordinates.
Value WriteSprite(const AtlasSheet::Entry& entry) {
    const Borders& borders = entry.borders;
    Value::List numbers{entry.page,   entry.x,      entry.y,     entry.width,   entry.height,  entry.size.x,
                        entry.size.y, borders.left, borders.top, borders.right, borders.bottom};
    if (!entry.outline.empty()) {
        Value::List outline;
        for (const Vec2 point : entry.outline) outline.insert(outline.end(), {point.x, point.y});
        numbers.emplace_back(std::move(outline));
    }
    return numbers;
}

/// Throws `DataError` unless it is at least a triangle of points within the sprite.
std::vector<Vec2> ReadOutline(const std::string& name, const Value::List& coordinates) {
    const auto malformed = [&] { return DataError("The sprite atlas has a malformed outline for " + name); };
    if (coordinates.size() % 2 != 0 || coordinates.size() < 6) throw malformed();
    std::vector<Vec2> outline;
    for (size_t i = 0; i < coordinates.size(); i += 2) {
        const Vec2 point(coordinates[i].AsFloat(), coordinates[i + 1].AsFloat());
        // Written as a test that a NaN fails too.
        if (!(point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f)) throw malformed();
        outline.push_back(point);
    }
    return outline;
}

SpritePtr ReadSprite(const std::string& name, const Value& numbers, const std::vector<TexturePtr>& pages) {
    enum Slot { Page, X, Y, Width, Height, SizeX, SizeY, Left, Top, Right, Bottom, SlotCount };
    const Value::List& list = numbers.AsList();
    if ((list.size() != SlotCount && list.size() != SlotCount + 1) ||
        static_cast<size_t>(list[Page].AsInt()) >= pages.size()) {
        throw DataError("The sprite atlas has a malformed entry for " + name);
    }
    const auto at = [&](Slot slot) { return list[slot].AsFloat(); };

    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = pages[list[Page].AsInt()];
    const Vec2 pageSize = sprite->texture->Size();
    const Vec2 bottomLeft(at(X), pageSize.y - at(Y) - at(Height));
    sprite->uv = {bottomLeft / pageSize, (bottomLeft + Vec2(at(Width), at(Height))) / pageSize};
    sprite->size = {at(SizeX), at(SizeY)};
    sprite->borders = {at(Left), at(Top), at(Right), at(Bottom)};
    if (list.size() > SlotCount) sprite->outline = ReadOutline(name, list[SlotCount].AsList());
    return sprite;
}

}  // namespace

std::string SpriteAtlas::Encode(const AtlasSheet& sheet) {
    Value::List pages;
    for (const Bitmap& page : sheet.pages) {
        pages.emplace_back(Value::Map{{"width", page.width}, {"height", page.height}});
    }
    Value::Map sprites;
    for (const AtlasSheet::Entry& entry : sheet.entries) sprites.emplace_back(entry.name, WriteSprite(entry));

    std::string payload;
    AppendBlock(payload, Value(Value::Map{{"pages", pages}, {"sprites", sprites}}).ToCbor());
    for (const Bitmap& page : sheet.pages) AppendBlock(payload, Compress(page.pixels));
    return payload;
}

AtlasPtr SpriteAtlas::Decode(std::string_view payload) {
    const Value index = Value::FromCbor(TakeBlock(payload));
    std::vector<TexturePtr> pages;
    for (const Value& page : index["pages"].AsList()) pages.push_back(ReadPage(page, TakeBlock(payload)));

    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, numbers] : index["sprites"].AsMap()) {
        atlas->mSprites[name] = ReadSprite(name, numbers, pages);
    }
    return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    if (name.ends_with(kPngSuffix)) name.remove_suffix(kPngSuffix.size());
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : found->second;
}

}  // namespace engine
