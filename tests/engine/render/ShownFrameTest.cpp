/*
 * Checks when a frame has to be drawn again and where it differs from the one before, by offering
 * frames to a ShownFrame and reading its answers. Take compares a frame with the last one taken,
 * which it then replaces as the base for the next comparison; the areas, places and names read
 * afterwards belong to that call. The order of the frames therefore matters within a test, and
 * Forget between two of them stands for a window that lost its pixels. The last test sees the same
 * from outside, by counting the frames drawn for a moving particle.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "engine/anim/MotionComponents.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/render/ShownFrame.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/WindowFrames.h"

namespace engine {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kTarget{108.0f, 192.0f};
constexpr Rect kPicture{Vec2(0.0f), kTarget};

// Ten pixels on a side. Red carries the alpha too, as colours are premultiplied, so one step of
// alpha alters the vertices in two channels.
std::array<ScreenVertex, 4> Square(Vec2 at, uint8_t alpha = 255) {
    const auto corner = [&](Vec2 offset, Vec2 uv) {
        return ScreenVertex{at + offset, uv, {alpha, 0, 0, alpha}};
    };
    return {corner({0, 0}, {0, 0}), corner({10, 0}, {1, 0}), corner({10, 10}, {1, 1}),
            corner({0, 10}, {0, 1})};
}

/// A frame of two squares, the second textured, as a test may alter it.
struct Scene {
    TexturePtr texture = Texture::FromBitmap(Bitmap::Blank(4, 4), false);
    Vec2 textured{40.0f, 40.0f};
    uint8_t alpha = 255;
    std::optional<Rect> clip;
    Rect picture = kPicture;
    Vec2 target = kTarget;
    Color background = kBlack;

    // Batches the scene afresh on each call, so an equal frame has to be recognised by its
    // contents. The texture puts the second square in a batch of its own: batch 0 is the plain
    // square, batch 1 the textured one. The result tells whether the frame has to be drawn.
    bool TakenBy(ShownFrame& shown) const {
        Batcher batcher;
        batcher.Begin(kTarget);
        batcher.AddQuad(nullptr, Square({10, 10}, alpha));
        batcher.SetClip(clip);
        batcher.AddQuad(texture, Square(textured), 1.0f);
        return shown.Take(batcher, picture, target, background);
    }
};

TEST(ShownFrame, AnyChangeToWhatWouldBeDrawnDrawsTheFrameAndNothingElseDoes) {
    // What counts is what would be handed to drawing, not whether the eye could tell: blank pixels
    // patched over blank ones are a change, and so is another texture with the same contents.
    const std::pair<const char*, std::function<void(Scene&, ShownFrame&)>> changes[] = {
        {"a square a 64th of a pixel over",
         [](Scene& scene, ShownFrame&) { scene.textured.x += 1.0f / 64.0f; }},
        {"one step of alpha", [](Scene& scene, ShownFrame&) { scene.alpha = 254; }},
        {"a clip",
         [](Scene& scene, ShownFrame&) {
             // The textured square ends at 50, so this clip cuts nothing off it, yet it counts as
             // a change.
             scene.clip = Rect{Vec2(0.0f), Vec2(50.0f)};
         }},
        {"new pixels in the texture",
         [](Scene& scene, ShownFrame&) { scene.texture->Patch(0, 0, Bitmap::Blank(1, 1)); }},
        {"another texture",
         [](Scene& scene, ShownFrame&) { scene.texture = Texture::FromBitmap(Bitmap::Blank(4, 4), false); }},
        {"the background", [](Scene& scene, ShownFrame&) { scene.background = kWhite; }},
        {"the picture's place",
         [](Scene& scene, ShownFrame&) {
             scene.picture = {Vec2(0, 1), kTarget + Vec2(0, 1)};
         }},
        {"the window's size", [](Scene& scene, ShownFrame&) { scene.target.x += 1.0f; }},
        {"a lost picture", [](Scene&, ShownFrame& shown) { shown.Forget(); }},
    };
    for (const auto& [change, make] : changes) {
        ShownFrame shown;
        Scene scene;
        EXPECT_TRUE(scene.TakenBy(shown)) << "the first frame";
        EXPECT_FALSE(scene.TakenBy(shown)) << "the same frame again";
        make(scene, shown);
        EXPECT_TRUE(scene.TakenBy(shown)) << change;
        EXPECT_FALSE(scene.TakenBy(shown)) << change << ", again";
    }
}

// The unchanged place is where the first difference begins. Moving the textured square leaves
// batch 0 alone and gives {1, 0}, changing the first square's alpha gives {0, 0}, and a frame with
// no difference gives {2, 0}, past both batches.
TEST(ShownFrame, TellsWhereThePictureChanged) {
    ShownFrame shown;
    Scene scene;
    scene.TakenBy(shown);
    EXPECT_THAT(shown.Changed(), ElementsAre(Rect{Vec2(0.0f), kTarget})) << "the first frame";
    scene.textured.x += 5.0f;
    scene.TakenBy(shown);
    // The two areas overlap from 45 to 50 and are still given one by one, not joined.
    EXPECT_THAT(shown.Changed(), ElementsAre(Rect{{40, 40}, {50, 50}}, Rect{{45, 40}, {55, 50}}))
        << "where the square was and where it is, not the square that stayed";
    EXPECT_EQ(shown.Unchanged(), (BatchPlace{1, 0})) << "the batch of the square that stayed";
    scene.alpha = 128;
    scene.TakenBy(shown);
    EXPECT_EQ(shown.Unchanged(), (BatchPlace{0, 0}));
    EXPECT_FALSE(shown.WasLost());
    // Forget forces the next frame to be drawn but keeps the old contents for comparing, so that
    // frame is lost without having any changed area.
    shown.Forget();
    EXPECT_TRUE(scene.TakenBy(shown));
    EXPECT_THAT(shown.Changed(), IsEmpty()) << "a lost picture is drawn again as it was";
    EXPECT_EQ(shown.Unchanged(), (BatchPlace{2, 0}));
    EXPECT_TRUE(shown.WasLost());
    EXPECT_FALSE(scene.TakenBy(shown));
    shown.Forget();
    scene.textured.x += 5.0f;
    EXPECT_TRUE(scene.TakenBy(shown));
    EXPECT_TRUE(shown.WasLost()) << "lost and changed";
    scene.textured.x += 5.0f;
    // No Forget came before this frame, so the mark of the lost one must be gone again.
    scene.TakenBy(shown);
    EXPECT_FALSE(shown.WasLost());
    scene.background = kWhite;
    scene.TakenBy(shown);
    EXPECT_THAT(shown.Changed(), ElementsAre(Rect{Vec2(0.0f), kTarget}));
    EXPECT_EQ(shown.Unchanged(), (BatchPlace{0, 0}));
}

// A target holds the picture it was last given, by its name: a frame's changes can be painted over it only
// when they were found against that picture.
TEST(ShownFrame, NamesEachPictureItTakesAndThePictureItsChangesAreFoundAgainst) {
    ShownFrame shown;
    ShownFrame other;
    Scene scene;
    scene.TakenBy(shown);
    const uint64_t first = shown.Picture();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(shown.Against(), 0u) << "the first has none";
    // Names differ between comparisons even for equal contents, so a target that serves two of
    // them cannot take one's picture for the other's.
    scene.TakenBy(other);
    EXPECT_NE(other.Picture(), first) << "the same picture, taken by another";
    scene.textured.x += 5.0f;
    scene.TakenBy(shown);
    EXPECT_EQ(shown.Against(), first);
    const uint64_t second = shown.Picture();
    EXPECT_NE(second, first);
    EXPECT_FALSE(scene.TakenBy(shown));
    EXPECT_EQ(shown.Against(), second) << "left out";
    shown.Forget();
    // Drawing a lost picture again gives it no new name, since its contents are the same.
    scene.TakenBy(shown);
    EXPECT_EQ(shown.Against(), second) << "lost, and drawn again as it was";
    EXPECT_EQ(shown.Picture(), second);
    scene.background = kWhite;
    scene.TakenBy(shown);
    EXPECT_EQ(shown.Against(), second) << "changed everywhere";
    EXPECT_NE(shown.Picture(), second);
}

// The scene's change count stands for the batches it would make, so a window whose frame is offered at the
// count of its last one need not batch the scene: only while that window kept the picture, at the same place
// and size, and whatever another window's comparison took meanwhile.
TEST(ShownFrame, LeavesAFrameOutUnbatchedOnlyAtTheCountPlaceAndSizeOfTheLastOneWhileThePictureIsKept) {
    ShownFrame shown;
    ShownFrame other;
    constexpr uint64_t kCount = 7;
    EXPECT_FALSE(shown.LeavesOut(kCount, kPicture, kTarget)) << "nothing shown yet";
    // The batches are the same on every call, so after the first one a frame is drawn only if the
    // picture was lost, whatever the count.
    const auto take = [&](ShownFrame& by, std::optional<uint64_t> count) {
        Batcher batcher;
        batcher.Begin(kTarget);
        batcher.AddQuad(nullptr, Square({10, 10}));
        return by.Take(batcher, kPicture, kTarget, kBlack, count);
    };
    take(shown, kCount);
    take(other, kCount + 1);
    EXPECT_TRUE(shown.LeavesOut(kCount, kPicture, kTarget)) << "another window's frame between";
    EXPECT_TRUE(other.LeavesOut(kCount + 1, kPicture, kTarget));
    const std::pair<const char*, std::function<bool()>> otherwise[] = {
        {"another count", [&] { return shown.LeavesOut(kCount + 1, kPicture, kTarget); }},
        {"another place",
         [&] {
             return shown.LeavesOut(kCount, {Vec2(0, 1), kTarget + Vec2(0, 1)}, kTarget);
         }},
        {"another size", [&] { return shown.LeavesOut(kCount, kPicture, kTarget + Vec2(1, 0)); }},
    };
    for (const auto& [change, leavesOut] : otherwise) EXPECT_FALSE(leavesOut()) << change;
    shown.Forget();
    EXPECT_FALSE(shown.LeavesOut(kCount, kPicture, kTarget)) << "a lost picture";
    EXPECT_TRUE(take(shown, kCount)) << "drawn again";
    EXPECT_TRUE(shown.LeavesOut(kCount, kPicture, kTarget));
    // Batching showed no difference, so nothing is drawn, but the new count replaces the old one
    // and the next offer at it needs no batching.
    EXPECT_FALSE(take(shown, kCount + 2)) << "nothing changed";
    EXPECT_TRUE(shown.LeavesOut(kCount + 2, kPicture, kTarget)) << "at the count it was last offered at";
    EXPECT_FALSE(shown.LeavesOut(kCount, kPicture, kTarget));
    // Without a count nothing ties the picture to a state of the scene, so the earlier count must
    // not stay valid.
    take(shown, std::nullopt);
    EXPECT_FALSE(shown.LeavesOut(kCount + 2, kPicture, kTarget)) << "taken without a count";
}

// One box around the three changing squares would reach from (0, 0) to (100, 180), which is 18000
// pixels, where the squares themselves fill 300. It would also take in the fourth square, which
// stays as it is.
TEST(ShownFrame, ThingsFarApartThatChangeInOneBatchLeaveWhatLiesBetweenThemOut) {
    ShownFrame shown;
    const auto take = [&](uint8_t alpha) {
        Batcher batcher;
        batcher.Begin(kTarget);
        for (const Vec2 at : {Vec2(0, 0), Vec2(50, 50), Vec2(90, 170)})
            batcher.AddQuad(nullptr, Square(at, alpha));
        batcher.AddQuad(nullptr, Square({90, 0}));
        shown.Take(batcher, kPicture, kTarget, kBlack);
        return batcher.Batches().size();
    };
    take(255);
    EXPECT_EQ(take(128), 1u) << "one batch";
    const Rect squares[] = {{{0, 0}, {10, 10}}, {{50, 50}, {60, 60}}, {{90, 170}, {100, 180}}};
    // A square may be listed twice, as it was and as it is, so these checks ask that nothing else
    // is listed and that none is missing, not for an exact list.
    EXPECT_THAT(shown.Changed(), Each(AnyOfArray(squares))) << "as they were and as they are";
    for (const Rect& square : squares) EXPECT_THAT(shown.Changed(), Contains(square));
    EXPECT_EQ(shown.Unchanged(), (BatchPlace{0, 0}));
}

TEST(ShownFrame, ATurningPictureChangesInBandsAlongItsEdgesNotInTheCornersAroundIt) {
    constexpr Vec2 kSide{432, 432};
    constexpr Vec2 kCentre = kSide / 2.0f;
    constexpr float kReach = 180.0f;
    const auto turned = [&](float angle) {
        std::array<ScreenVertex, 4> corners{};
        // The corners lie a quarter turn apart on a circle of 180 pixels around (216, 216), so at
        // any angle the square stays between 36 and 396 and the picture's edge cuts nothing off.
        for (size_t i = 0; i < corners.size(); ++i) {
            const float at = angle + static_cast<float>(i) * glm::half_pi<float>();
            corners[i].position = kCentre + kReach * Vec2(std::cos(at), std::sin(at));
            corners[i].color = {128, 128, 128, 128};
        }
        return corners;
    };
    ShownFrame shown;
    const auto take = [&](float angle) {
        Batcher batcher;
        batcher.Begin(kSide);
        batcher.AddQuad(nullptr, turned(angle));
        shown.Take(batcher, {Vec2(0.0f), kSide}, kSide, kBlack);
    };
    // A turn of 0.01 moves each corner by about 180 * 0.01 = 1.8 pixels.
    take(0.3f);
    take(0.31f);
    const auto inBand = [&](Vec2 pixel) {
        return std::ranges::any_of(shown.Changed(), [&](const Rect& band) { return band.Contains(pixel); });
    };
    int banded = 0;
    // Counts pixels by their centres, so a pixel that lies in several bands is counted once.
    for (float y = 0.5f; y < kSide.y; y += 1.0f) {
        for (float x = 0.5f; x < kSide.x; x += 1.0f) banded += inBand({x, y});
    }
    const float across = kReach * std::sqrt(2.0f) * (std::cos(0.3f) + std::sin(0.3f));
    EXPECT_LT(banded, 0.8f * across * across) << "less than the box around the square";
    // Every pixel that either square covers lies in a band.
    for (const float angle : {0.3f, 0.31f}) {
        const std::array<ScreenVertex, 4> corners = turned(angle);
        for (float y = 0.5f; y < kSide.y; y += 1.0f) {
            for (float x = 0.5f; x < kSide.x; x += 1.0f) {
                const Vec2 pixel{x, y};
                bool inside = true;
                // The corners go round in one direction, so a pixel is inside when the cross
                // product has the same sign for all four edges; a centre right on an edge counts
                // as inside. The middle has to lie in a band as well, although its colour stays
                // the same.
                for (size_t i = 0; i < corners.size(); ++i) {
                    const Vec2 edge = corners[(i + 1) % 4].position - corners[i].position;
                    const Vec2 to = pixel - corners[i].position;
                    inside = inside && edge.x * to.y - edge.y * to.x >= 0.0f;
                }
                if (inside) {
                    ASSERT_TRUE(inBand(pixel)) << x << ", " << y;
                }
            }
        }
    }
}

TEST(ShownFrame, OneSlowPetalIsDrawnWhileItMovesAndThenNothingIs) {
    RegisterMotionComponents();
    Application::Instance().SetScreenSize(kTarget);
    support::WindowFrames frames;
    Bitmap white = Bitmap::Blank(1, 1);
    white.Set(0, 0, kWhite);
    // Thirty pixels wide, and a tenth of a pixel a frame.
    ParticleSystem& petal =
        *ObjectTemplate(
             Value::FromYaml(
                 "ParticleSystem: {bursts: [{count: 1}], size: 300, lifetime: 1, direction: 0, speed: 60}",
                 "test"))
             .Instantiate()
             .GetComponent<ParticleSystem>();
    petal.sprites = {Sprite::FromTexture(Texture::FromBitmap(white, false))};
    // At ten units to the pixel, 60 units a second and a tenth of a pixel a frame make 60 frames a
    // second, so the petal lives for 60 frames. The first 50 all move it, and 15 more take it past
    // its end. How many of those are drawn is left open, as the petal vanishes among them.
    EXPECT_EQ(frames.Drawn(50), 50);
    frames.Drawn(15);
    EXPECT_TRUE(petal.Particles().empty());
    EXPECT_EQ(frames.Drawn(10), 0);
}

}  // namespace
}  // namespace engine
