#include <gmock/gmock.h>

#include "engine/render/Batcher.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

using Packed = std::array<uint8_t, 4>;

std::vector<Packed> ColoursOf(const Batcher& batcher) {
    std::vector<Packed> colours;
    for (const Batch& batch : batcher.Batches()) {
        for (const ScreenVertex& vertex : batch.vertices) colours.push_back(vertex.color);
    }
    return colours;
}

// Channels are premultiplied and rounded half away from zero; an additive blend leaves the alpha at 0.
TEST(Painter, PacksEachCornersColourRoundedHalfAwayFromZero) {
    const struct {
        Color color;
        Blend blend;
        Packed packed;
    } cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, Blend::Normal, {255, 128, 0, 255}},     // 127.5
        {{1.0f, 0.5f, 0.25f, 0.5f}, Blend::Normal, {128, 64, 32, 128}},    // 127.5, 63.75, 31.875
        {{0.375f, 0.75f, 2.0f, 0.5f}, Blend::Additive, {48, 96, 128, 0}},  // 47.8125, 95.625, clamped
        {{-1.0f, 0.5f / 255.0f, 1.5f / 255.0f, 1.0f}, Blend::Normal, {0, 1, 2, 255}},  // below 0, 0.5, 1.5
    };
    for (const auto& [color, blend, packed] : cases) {
        Batcher batcher;
        batcher.Begin({100.0f, 100.0f});
        Painter painter(batcher, Affine{}, Affine{}, kWhite);
        painter.SetBlend(blend);
        painter.Quad(nullptr, {Vec2(10.0f), Vec2(20.0f)}, {}, color);
        EXPECT_THAT(ColoursOf(batcher), testing::Each(packed));
    }

    // Corners that share a colour and corners that do not, as the faces of a gradient have.
    Batcher batcher;
    batcher.Begin({100.0f, 100.0f});
    Painter painter(batcher, Affine{}, Affine{}, kWhite);
    const Color top{1.0f, 0.0f, 0.0f, 1.0f};
    const Color bottom{0.0f, 0.0f, 1.0f, 1.0f};
    painter.Quad(nullptr, std::array{Vertex{{10, 10}, {}, bottom}, Vertex{{20, 10}, {}, bottom},
                                     Vertex{{20, 20}, {}, top}, Vertex{{10, 20}, {}, top}});
    const Packed red{255, 0, 0, 255};
    const Packed blue{0, 0, 255, 255};
    // Two triangles: the corners 0, 1, 2 and 0, 2, 3.
    EXPECT_THAT(ColoursOf(batcher), testing::ElementsAre(blue, blue, red, blue, red, red));
}

}  // namespace
}  // namespace engine
