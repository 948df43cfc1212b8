#include "engine/render/ShownFrame.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

namespace {

constexpr size_t kTriangle = 3;

// By value: 0 and -0 draw the same.
bool Same(const ScreenVertex& a, const ScreenVertex& b) {
    return a.position == b.position && a.uv == b.uv &&
           std::bit_cast<uint32_t>(a.color) == std::bit_cast<uint32_t>(b.color);
}

/// Whole triangles that both begin with, and then that both end with, no triangle counting twice.
std::pair<size_t, size_t> CommonEnds(std::span<const ScreenVertex> a, std::span<const ScreenVertex> b) {
    const size_t most = std::min(a.size(), b.size());
    size_t start = 0;
    while (start < most && Same(a[start], b[start])) ++start;
    start -= start % kTriangle;
    size_t end = 0;
    while (start + end < most && Same(a[a.size() - 1 - end], b[b.size() - 1 - end])) ++end;
    end -= end % kTriangle;
    return {start, end};
}

// Rows of pixels in each band of a tall triangle's area.
constexpr float kBand = 16.0f;

/// Where a triangle lies between two heights, from the left of it to the right.
std::pair<float, float> Across(const std::array<Vec2, kTriangle>& corners, float top, float bottom) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    const auto take = [&](float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (size_t i = 0; i < kTriangle; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % kTriangle];
        if (a.y >= top && a.y <= bottom) take(a.x);
        for (const float y : {top, bottom}) {
            if ((a.y < y) != (b.y < y)) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    return {left, right};
}

/// The area of each triangle within the clip, where any of it is, once for the two of a quad: its box, or
/// for a tall one the box of each band of it, so that a turning picture does not cover the corners around it.
/// Areas of single triangles keep the changes of scattered small things, such as falling petals, from
/// covering all that lies between them.
void Include(std::vector<Rect>& areas, std::span<const ScreenVertex> vertices, const Rect& clip) {
    const auto add = [&](const Rect& area) {
        const Rect within = area.Intersection(clip);
        if (!within.Empty() && (areas.empty() || areas.back() != within)) areas.push_back(within);
    };
    for (size_t at = 0; at + kTriangle <= vertices.size(); at += kTriangle) {
        const std::array<Vec2, kTriangle> corners{vertices[at].position, vertices[at + 1].position,
                                                  vertices[at + 2].position};
        const Rect around = AreaOf(vertices.subspan(at, kTriangle));
        if (around.Height() <= 2 * kBand) {
            add(around);
            continue;
        }
        for (float top = around.min.y; top < around.max.y; top = std::floor(top / kBand) * kBand + kBand) {
            const float bottom = std::min(std::floor(top / kBand) * kBand + kBand, around.max.y);
            const auto [left, right] = Across(corners, top, bottom);
            if (left <= right) add({{left, top}, {right, bottom}});
        }
    }
}

}  // namespace

bool ShownFrame::Take(const Batcher& batcher, const Rect& picture, Vec2 targetPixels, Color background,
                      std::optional<uint64_t> count) {
    const Setting setting{picture, targetPixels, background, batcher.Covered()};
    mCount = count;
    mChanged.clear();
    mAgainst = mPicture;
    if (mPicture == 0 || setting != mSetting) {
        mChanged.push_back({Vec2(0.0f), picture.Size()});
        mUnchanged = {};
    } else {
        FindChanges(batcher.Batches());
    }
    if (mChanged.empty() && !mLost) return false;
    mWasLost = std::exchange(mLost, false);
    if (mChanged.empty()) return true;

    static uint64_t named = 0;
    mPicture = ++named;
    mSetting = setting;
    mBatches.clear();
    mVertices.clear();
    for (const Batch& batch : batcher.Batches()) {
        mBatches.push_back(StateOf(batch));
        mVertices.insert(mVertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    return true;
}

ShownFrame::BatchState ShownFrame::StateOf(const Batch& batch) {
    return {batch.texture ? batch.texture->Generation() : 0, batch.clip, batch.opaque, batch.vertices.size()};
}

// Batches are matched by their place in the frame. Within two that draw alike, the triangles between the run
// that both begin with and the run that both end with are what changed; of two that do not, all of them.
void ShownFrame::FindChanges(std::span<const Batch> batches) {
    std::optional<BatchPlace> unchanged;
    size_t before = 0;  // Where the shown batch begins among the shown vertices.
    for (size_t i = 0; i < std::max(batches.size(), mBatches.size()); ++i) {
        const bool shown = i < mBatches.size();
        const bool drawn = i < batches.size();
        const std::span<const ScreenVertex> was =
            shown ? std::span(mVertices).subspan(before, mBatches[i].vertices)
                  : std::span<const ScreenVertex>();
        const std::span<const ScreenVertex> is =
            drawn ? std::span(batches[i].vertices) : std::span<const ScreenVertex>();
        const bool alike = shown && drawn && mBatches[i].DrawsAs(StateOf(batches[i]));
        const auto [start, end] = alike ? CommonEnds(was, is) : std::pair<size_t, size_t>{0, 0};
        const bool same = alike && start == was.size() && start == is.size();
        if (!same && !unchanged) unchanged = BatchPlace{std::min(i, batches.size()), start};
        if (shown) Include(mChanged, was.subspan(start, was.size() - start - end), mBatches[i].clip);
        if (drawn) Include(mChanged, is.subspan(start, is.size() - start - end), batches[i].clip);
        before += was.size();
    }
    mUnchanged = unchanged.value_or(BatchPlace{batches.size(), 0});
}

}  // namespace engine
