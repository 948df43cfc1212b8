#include "engine/text/GlyphCache.h"

#include <utility>

namespace engine {

namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 3;
constexpr float kSolid = 0.9f;
constexpr int kRim = 1;  // Clear pixels around each glyph, so that a scaled one fades out at its edge.
constexpr size_t kFirstSlots = 1024;
constexpr uint64_t kMixing = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio.
constexpr int kMixedShift = 32;

uint64_t KeyOf(const Font& font, unsigned glyph, GlyphLook look) {
    uint64_t key = font.Id();
    key = key << 16 | static_cast<uint16_t>(glyph);
    key = key << 12 | look.size;
    key = key << 12 | look.outline;
    key = key << 2 | look.shift;
    return key << 1 | static_cast<uint64_t>(look.hollow);
}

GlyphBitmap Rasterize(const Font& font, unsigned glyph, GlyphLook look) {
    const auto pixels = [](int steps) { return static_cast<float>(steps) / GlyphLook::kStepsPerPixel; };
    GlyphBitmap outer = font.Rasterize(glyph, pixels(look.size), pixels(look.shift), pixels(look.outline));
    if (!look.hollow) return outer;
    const GlyphBitmap face = font.Rasterize(glyph, pixels(look.size), pixels(look.shift), 0.0f);
    const int left = static_cast<int>(face.topLeft.x - outer.topLeft.x);
    const int top = static_cast<int>(outer.topLeft.y - face.topLeft.y);
    for (int y = 0; y < face.bitmap.height; ++y) {
        for (int x = 0; x < face.bitmap.width; ++x) {
            if (face.bitmap.At(x, y).a > kSolid) outer.bitmap.Set(left + x, top + y, kWhite * 0.0f);
        }
    }
    return outer;
}

}  // namespace

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

const CachedGlyph& GlyphCache::Get(const Font& font, unsigned glyph, GlyphLook look) {
    const uint64_t key = KeyOf(font, glyph, look);
    if (Slot& known = SlotFor(key); known.used) return known.glyph;
    // Storing may start a page and so forget every slot.
    CachedGlyph stored = Store(Rasterize(font, glyph, look));
    if (2 * (mUsed + 1) > mSlots.size()) {
        std::vector<Slot> slots =
            std::exchange(mSlots, std::vector<Slot>(std::max<size_t>(2 * mSlots.size(), kFirstSlots)));
        for (Slot& slot : slots) {
            if (slot.used) SlotFor(slot.key) = std::move(slot);
        }
    }
    Slot& slot = SlotFor(key);
    slot = {true, key, std::move(stored)};
    ++mUsed;
    return slot.glyph;
}

GlyphCache::Slot& GlyphCache::SlotFor(uint64_t key) {
    if (mSlots.empty()) mSlots.resize(kFirstSlots);
    const size_t mask = mSlots.size() - 1;
    // The key's low bits vary least, so it is mixed before it picks a slot.
    for (size_t i = key * kMixing >> kMixedShift & mask;; i = (i + 1) & mask) {
        if (!mSlots[i].used || mSlots[i].key == key) return mSlots[i];
    }
}

void GlyphCache::Forget() {
    mSlots.assign(mSlots.size(), Slot{});
    mUsed = 0;
}

CachedGlyph GlyphCache::Store(GlyphBitmap glyph) {
    const int width = glyph.bitmap.width + 2 * kRim;
    const int height = glyph.bitmap.height + 2 * kRim;
    if (glyph.bitmap.pixels.empty() || std::max(width, height) > kPageSide) return {};
    if (mX + width > kPageSide) {
        mX = 0;
        mY += std::exchange(mShelfHeight, 0);
    }
    if (!mPage || mY + height > kPageSide) StartPage();

    const Vec2 size(width, height);
    const Vec2 fromPen(glyph.topLeft.x - kRim, glyph.topLeft.y + kRim - size.y);
    const Vec2 onPage(mX, kPageSide - mY - height);
    mPage->Patch(mX + kRim, mY + kRim, std::move(glyph.bitmap));
    mX += width;
    mShelfHeight = std::max(mShelfHeight, height);
    return {mPage, {fromPen, fromPen + size}, {onPage / mPage->Size(), (onPage + size) / mPage->Size()}};
}

// When the pages are used up everything is forgotten, and what is still shown comes back within a
// frame. The batches of the present frame keep the old pages alive.
void GlyphCache::StartPage() {
    if (mPageCount == kMaxPages) {
        Forget();
        mPageCount = 0;
    }
    ++mPageCount;
    mPage = std::make_shared<Texture>(kPageSide, kPageSide, Texture::Stateless([] {
                                          return Bitmap::Blank(kPageSide, Texture::kStripRows);
                                      }),
                                      /*mipmapped=*/false);
    mX = mY = mShelfHeight = 0;
}

}  // namespace engine
