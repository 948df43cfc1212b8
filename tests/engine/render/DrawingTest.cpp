/*
 * Builds small scenes from YAML text, renders them off screen and checks the pixels, the order of
 * drawing and hits, the number of draw calls and the pixels filled. The fixture gives each test a
 * camera for the world, a second one for layer 5, a canvas on that layer and an atlas made in
 * memory. Later tests follow textures through decoding, writing to the GPU and being given back.
 * The last group changes a scene step by step and holds each partly repainted picture against one
 * painted afresh, with counts of filled pixels to show that work was really saved.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <mutex>
#include <set>
#include <thread>

#include "engine/anim/MotionComponents.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Problems.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Preparation.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Rendering.h"
#include "engine/render/ShownFrame.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Pictures.h"
#include "support/WindowFrames.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// As the canvas is 1080 by 1920 units, this is also half its size in units. The helpers therefore
// add it to a position measured from the centre and halve the sum to get a pixel.
constexpr Vec2 kScreen{540.0f, 960.0f};  // Two canvas units to a pixel.
// How long preparing ahead may take, a frame a millisecond, in the slowest builds.
constexpr std::chrono::seconds kPatience{30};

bool Near(Color a, Color b) {
    // The largest difference of the four channels counts, alpha included. The bound lets a channel
    // be off by 7 levels of 255 (0.027) but not by 8 (0.031), which leaves room for rounding and
    // little else.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <
           0.03f;
}

/// An octagon round the centre of a sprite, as fractions of it, that leaves out its corners.
std::vector<Vec2> Octagon() {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        // Starts at the right and goes round in steps of 45 degrees: the first point is (0.99,
        // 0.5), the second about (0.85, 0.85). With a radius of 0.49 the octagon covers 2.83 *
        // 0.49 * 0.49, about 0.68 of the sprite; the test of turned sprites counts on the 0.32
        // left out.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
        points.push_back(Vec2(0.5f) + 0.49f * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// Sprites of 64 pixels and 200 units. "quarters" is red, green (above) and blue, white (below);
/// "frame" is green inside a red border of 50 units; "disc", of 60 pixels with a clear margin round it, is a
/// disc that fades from blue to red within its outline, and "plain disc" the same without it.
AtlasSheet SampleSheet() {
    // Row 0 is the top. The quarters take the upper left of the page, the disc the upper right and
    // the frame the lower right; the lower left stays blank.
    Bitmap page = Bitmap::Blank(128, 128);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            page.Set(x, y, y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite));
            // A border of 16 pixels out of 64 is 50 units out of 200, the same 50 that the entry
            // for "frame" gives as its borders.
            page.Set(64 + x, 64 + y, std::min(x, y) < 16 || std::max(x, y) >= 48 ? kRed : kGreen);
            // Full colour as far as 25 pixels from the centre and nothing from 26 on. The
            // octagon's sides come no nearer than 27 pixels (0.49 * 60 * 0.92), so the outline
            // cuts off nothing that is painted.
            const float fade = std::clamp(26.0f - std::hypot(x + 0.5f - 32.0f, y + 0.5f - 32.0f), 0.0f, 1.0f);
            const float share = static_cast<float>(x) / 63.0f;
            // The fade scales the colour itself, since pictures hold colours already multiplied by
            // their alpha.
            page.Set(64 + x, y, Color{share, 0.0f, 1.0f - share, 1.0f} * fade);
        }
    }
    return {{page},
            {{"quarters", 0, 0, 0, 64, 64, {200, 200}},
             {"frame", 0, 64, 64, 64, 64, {200, 200}, {50, 50, 50, 50}},
             {"disc", 0, 66, 2, 60, 60, {200, 200}, {}, Octagon()},
             {"plain disc", 0, 66, 2, 60, 60, {200, 200}}}};
}

std::string AsJpeg(const Bitmap& bitmap) {
    std::string jpeg;
    // The writer hands over the file in pieces, so each call appends to the string passed through
    // the untyped pointer.
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_jpg_to_func(append, &jpeg, bitmap.width, bitmap.height, Bitmap::kBytesPerPixel,
                           bitmap.pixels.data(), 100);
    return jpeg;
}

struct Probe {
    Vec2 at;  ///< Canvas units from the centre.
    Color expected;
};

class Drawing : public testing::Test {
protected:
    // The order matters: components are registered before any YAML names them, and the atlas
    // source is installed before any sprite is looked up.
    Drawing() {
        RegisterRenderComponents();
        RegisterGraphicComponents();
        Application::Instance().SetScreenSize(kScreen);
        const AtlasPtr atlas = SpriteAtlas::Decode(SpriteAtlas::Encode(SampleSheet()));
        // Both atlas names lead to the same atlas, so "quarters" and "pass/quarters" show the same
        // picture. Another path gives null, which is how a sprite such as "shop/absent" comes to
        // be unknown. The source holds its own share of the atlas, which therefore outlives this
        // constructor.
        AssetSource::Install([atlas](const std::string& path) -> AssetPtr {
            return path.ends_with("/atlas_common.spriteatlas") || path.ends_with("/atlas_pass.spriteatlas")
                       ? atlas
                       : nullptr;
        });
        // The cameras split the layers between them: this one leaves out layer 5 and the next
        // draws nothing else. The second's greater depth puts the canvas over the world.
        mMain = Make("{Camera: {exceptLayers: [5]}}").GetComponent<Camera>();
        mUiCamera = Make("{Camera: {layers: [5], depth: 1}}").GetComponent<Camera>();
        mCanvas = &Make("{layer: 5, Canvas: {}, CanvasScaler: {}}");
    }

    static SceneObject& Make(const std::string& yaml, Transform* parent = nullptr) {
        // The file name given here is the one that appears in reported problems, as in
        // "test.yaml:1".
        return ObjectTemplate(Value::FromYaml(yaml, "test.yaml")).Instantiate(parent);
    }
    SceneObject& Ui(const std::string& yaml) { return Make(yaml, &mCanvas->transform()); }

    static void ExpectPixels(const std::vector<Probe>& probes) {
        const Bitmap picture = Rendering::Capture();
        for (const auto& [at, expected] : probes) {
            // Canvas positions count upwards from the centre and picture rows downwards from the
            // top, hence the minus for y. The position (110, 0) is looked up at pixel (650 / 2,
            // 960 / 2), that is (325, 480).
            const Color seen = picture.At(int(kScreen.x + at.x) / 2, int(kScreen.y - at.y) / 2);
            EXPECT_TRUE(Near(seen, expected)) << "at " << at.x << ", " << at.y << ": " << seen.r << " "
                                              << seen.g << " " << seen.b << " " << seen.a;
        }
    }

    /// Around the pixels of that colour, in canvas units from the centre.
    static Rect Extent(Color color) {
        const Bitmap picture = Rendering::Capture();
        // Starts inside out, so that the first matching pixel sets all four sides. When no pixel
        // matches it stays so, and the rectangle counts as empty.
        Rect extent{kScreen, -kScreen};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (!Near(picture.At(x, y), color)) continue;
                // The upper left corner of the pixel, which covers two units each way. Pixel (270,
                // 480) gives (0, 0) and so spans 0 to 2 across and -2 to 0 upwards.
                const Vec2 at(2 * x - kScreen.x, kScreen.y - 2 * y);
                extent = {{std::min(extent.min.x, at.x), std::min(extent.min.y, at.y - 2)},
                          {std::max(extent.max.x, at.x + 2), std::max(extent.max.y, at.y)}};
            }
        }
        return extent;
    }

    static std::vector<std::string> HitNames(Vec2 at) {
        std::vector<std::string> names;
        // Screen positions count upwards from the bottom, so y is not turned over here as it is
        // for a picture: (110, 0) becomes (325, 480). The names come back with the topmost first.
        for (const GraphicHit& hit : RaycastGraphics((kScreen + at) * 0.5f))
            names.push_back(hit.graphic->object().name);
        return names;
    }

    Camera* mMain;
    Camera* mUiCamera;
    SceneObject* mCanvas;
};

// How the probes follow from the sizes: "contain" puts a square of 200 in the middle of 600 by
// 200, so its edge lies at 100. "cover" doubles the frame to 400 by 400 and cuts it to 160 high,
// which moves the inner edge of the border to 100 from the centre. Sliced, the border keeps its 50
// units at 800 by 400, so red begins at 350; stretched, it is four times as wide and red begins at
// 200. In a height of 40 two borders of 50 shrink to 20 each.
TEST_F(Drawing, EveryKindOfGraphicPaintsTheRightPixels) {
    // Fills are measured from the start of the rectangle: 0.75 of 200 units ends at 50 right of
    // the centre. A radial fill goes clockwise from the top, so 0.375 is 135 degrees: (80, -30),
    // at about 111, is painted and (30, -80), at about 159, is not. The uvRect runs from -0.5 to
    // 1.5, so the picture repeats and -150 shows what lies at 0.75 of it. Of nested masks the
    // overlap remains: -100 to 100 and 0 to 200 leave 0 to 100, and masks that do not meet leave
    // nothing.
    const std::pair<std::string, std::vector<Probe>> cases[] = {
        {"{Image: {sprite: quarters}}",
         {{{-50, 50}, kRed},
          {{50, 50}, kGreen},
          {{-50, -50}, kBlue},
          {{90, -90}, kWhite},
          {{110, 0}, kBlack}}},
        {"{rotation: 90, Image: {sprite: pass/quarters}}", {{{-50, 50}, kGreen}, {{-50, -50}, kRed}}},
        {"{size: 100, Image: {color: '#ff000080'}}", {{{0, 0}, {0.5f, 0, 0}}, {{60, 0}, kBlack}}},
        {"{size: [600, 200], Image: {sprite: quarters, fit: contain}}",
         {{{90, 50}, kGreen}, {{110, 50}, kBlack}}},
        {"{size: [400, 160], Image: {sprite: frame, fit: cover}}",
         {{{0, 70}, kGreen}, {{85, 0}, kGreen}, {{115, 0}, kRed}, {{0, 90}, kBlack}}},
        {"{size: [800, 400], Image: {sprite: frame}}",
         {{{370, 0}, kRed}, {{280, 0}, kGreen}, {{0, -170}, kRed}, {{0, -120}, kGreen}}},
        {"{size: [800, 400], Image: {sprite: frame, fit: stretch}}", {{{280, 0}, kRed}}},
        // Borders higher than the rectangle shrink, sideways too.
        {"{size: [200, 40], Image: {sprite: frame}}", {{{90, 0}, kRed}, {{60, 8}, kRed}, {{0, 26}, kBlack}}},
        // A squeezed middle does not blur the borders beside it.
        {"{size: [108, 200], Image: {sprite: frame}}", {{{0, 56}, kRed}, {{0, 44}, kGreen}}},
        // A sliced bar keeps its end cap.
        {"{size: [800, 200], Image: {sprite: frame, fillAmount: 0.5}}",
         {{{-20, 0}, kRed}, {{-100, 0}, kGreen}, {{10, 0}, kBlack}}},
        {"{Image: {sprite: quarters, fillAmount: 0.75}}",
         {{{-20, 50}, kRed}, {{30, 50}, kGreen}, {{70, 50}, kBlack}}},
        {"{Image: {sprite: quarters, fill: vertical, fillReversed: true, fillAmount: 0.5}}",
         {{{-50, 20}, kRed}, {{-50, -20}, kBlack}}},
        {"{Image: {sprite: quarters, fill: radial, fillAmount: 0.375}}",
         {{{90, 90}, kGreen}, {{80, -30}, kWhite}, {{30, -80}, kBlack}, {{-50, 50}, kBlack}}},
        {"{Image: {sprite: quarters, fill: radial, fillAmount: 0.25, fillReversed: true}}",
         {{{-90, 90}, kRed}, {{50, 50}, kBlack}}},
        {"{size: [400, 200], RawImage: {sprite: quarters, uvRect: [-0.5, 0, 2, 1]}}",
         {{{-150, 50}, kGreen}, {{-50, 50}, kRed}, {{50, 50}, kGreen}, {{150, -50}, kBlue}}},
        {"{size: 100, Image: {color: '#ff0000'}, children: [{size: 50, Image: {color: '#0000ff', blend: "
         "additive}}]}",
         {{{0, 0}, {1, 0, 1}}}},
        {"{CanvasGroup: {alpha: 0.5}, children: [{size: 50, Image: {}, CanvasGroup: {alpha: 0.5}}]}",
         {{{0, 0}, {0.25f, 0.25f, 0.25f}}}},
        {"{size: 200, RectMask: {}, children: [{pos: [100, 0], size: 200, RectMask: {}, children: [{size: "
         "900, "
         "Image: {}}]}]}",
         {{{50, 90}, kWhite}, {{-10, 0}, kBlack}, {{110, 0}, kBlack}, {{50, 110}, kBlack}}},
        {"{size: 100, RectMask: {}, children: [{pos: [300, 300], size: 100, RectMask: {}, children: [{size: "
         "900, "
         "Image: {}}]}]}",
         {{{150, 150}, kBlack}, {{0, 0}, kBlack}}},
    };
    for (const auto& [yaml, probes] : cases) {
        SCOPED_TRACE(yaml);
        SceneObject& object = Ui(yaml);
        ExpectPixels(probes);
        // Switched off rather than destroyed, so that the next case is drawn on an empty screen.
        object.SetActive(false);
    }
    EXPECT_THAT(Problems::All(), IsEmpty());
}

// Each pair differs first in the rule it tests, while a later rule may speak for the lower one.
// The first wins by its camera in spite of the Background layer, the second by its sorting layer
// in spite of an order of -5, the third by its order in spite of its z of 9, and the fourth by the
// nearer z.
TEST_F(Drawing, CameraThenLayerThenOrderThenDepthThenHierarchyDecide) {
    // Each one is below the one before, although it is made later.
    const std::pair<std::string, std::string> topFirst[] = {
        {"layer: 5", "sortingLayer: Background"},
        {"layer: 0", "sortingLayer: UIMax, sortingOrder: -5"},
        {"pos: [0, 0, 9]", "sortingLayer: Tile, sortingOrder: 1"},
        {"pos: [0, 0, -1]", "sortingLayer: Tile"},
        {"pos: [0, 0, 0]", "sortingLayer: Tile"},
    };
    std::vector<SpriteRenderer*> sprites;
    for (const auto& [node, sorting] : topFirst) {
        sprites.push_back(Make(fmt::format("{{{}, SpriteRenderer: {{sprite: quarters, {}}}}}", node, sorting))
                              .GetComponent<SpriteRenderer>());
    }
    for (size_t i = 0; i + 1 < sprites.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(DrawsAbove(sprites[i]->object(), sprites[i + 1]->object()));
        EXPECT_FALSE(DrawsAbove(sprites[i + 1]->object(), sprites[i]->object()));
        // The probe lies in the white quarter, where the tint shows unchanged. Blue there means
        // that this sprite is on top; it is then switched off to let the next one take its place.
        sprites[i]->color = kBlue;
        ExpectPixels({{{50, -50}, kBlue}, {{110, -50}, kBlack}});
        sprites[i]->SetActive(false);
    }
    // The last sprite of the list is still on, as the loop ends before it. This one equals it in
    // layer, order and z, so being later in the hierarchy decides.
    SceneObject& later = Make("{SpriteRenderer: {sprite: quarters, sortingLayer: Tile, color: '#00ff00'}}");
    EXPECT_TRUE(DrawsAbove(later, sprites.back()->object()));
    ExpectPixels({{{50, -50}, kGreen}});
    // At 100 units to a world unit, a sprite of 200 units reaches 1 to each side.
    EXPECT_EQ(sprites.back()->Bounds(), (Rect{{-1, -1}, {1, 1}}));
}

TEST_F(Drawing, HitsFollowTheDrawingOrderMasksAndGroups) {
    // The canvas of "raised" sorts itself, which also takes it out of the mask: it is seen and hit
    // out to 150. "masked" has no such canvas and ends at 50.
    Ui("{size: 100, RectMask: {}, children: ["
       "{name: raised, size: 300, Image: {color: '#ff0000', raycastTarget: true},"
       " Canvas: {overrideSorting: true, sortingLayer: PopUp}},"
       "{name: masked, size: 300, Image: {raycastTarget: true}}]}");
    // An invisible graphic can still be hit, and its padding widens the area from 100 to 120,
    // which the hit at 110 relies on.
    Ui("{name: clear, size: 200, Image: {alpha: 0, raycastTarget: true, raycastPadding: 20}}");
    Ui("{name: decoration, size: 400, Image: {color: '#0000ff'}}");
    Ui("{name: passive, size: 400, Image: {alpha: 0, raycastTarget: true}, CanvasGroup: {blocksRaycasts: "
       "false}}");
    Ui("{name: flat, size: 400, scale: 0, Image: {raycastTarget: true}}");

    ExpectPixels({{{140, 0}, kRed}, {{160, 0}, kBlue}});
    // "decoration" is missing because it is no raycast target, "passive" because its group lets
    // hits through and "flat" because a scale of zero leaves no area.
    EXPECT_THAT(HitNames({0, 0}), ElementsAre("raised", "clear", "masked"));
    EXPECT_THAT(HitNames({110, 0}), ElementsAre("raised", "clear"));
    EXPECT_THAT(HitNames({160, 0}), IsEmpty());
    // Those that paint something: "raised", "masked" and "decoration". The others have no alpha or
    // no size.
    EXPECT_EQ(VisibleGraphics().size(), 3u);

    // With the first component of the root object off, nothing beneath it is hit, not even
    // "raised", which sorts itself.
    mCanvas->Components().front()->SetEnabled(false);
    EXPECT_THAT(HitNames({0, 0}), IsEmpty());
}

// What a walk learns of the hierarchy is kept for the next, so each change is made after one walk and looked
// for in the next.
TEST_F(Drawing, TheDrawListFollowsEveryChangeOfTheHierarchyAndOrder) {
    SceneObject& a = Ui("{name: a, Image: {}}");
    SceneObject& box = Ui("{name: box, children: [{name: b, Image: {}}, {name: c, Image: {}}]}");
    SceneObject& b = box.transform().Find("b")->object();
    SceneObject& c = box.transform().Find("c")->object();
    SceneObject* d = nullptr;
    Component& rootCanvas = *mCanvas->GetComponent<Canvas>();
    // The steps build on one another, so their order must be kept. After c has moved out of the
    // box, the box holds b alone. Since b is switched off while the box is inactive, it stays away
    // when the box returns. An image on the box itself is drawn before the box's children and
    // after a, the sibling before it. A canvas on c changes nothing until it overrides the
    // sorting; with an order of 1 it then comes after d.
    const std::pair<std::function<void()>, std::vector<std::string>> steps[] = {
        {[] {}, {"a", "b", "c"}},
        {[&] { a.transform().SetAsLastSibling(); }, {"b", "c", "a"}},
        {[&] { b.transform().SetSiblingIndex(1); }, {"c", "b", "a"}},
        {[&] { c.transform().SetParent(&mCanvas->transform()); }, {"b", "a", "c"}},
        {[&] { a.transform().SetSiblingIndex(0); }, {"a", "b", "c"}},
        {[&] { d = &Ui("{name: d, active: false, Image: {}}"); }, {"a", "b", "c"}},
        {[&] { d->SetActive(true); }, {"a", "b", "c", "d"}},
        {[&] { box.SetActive(false); }, {"a", "c", "d"}},
        {[&] { b.GetComponent<Image>()->SetEnabled(false); }, {"a", "c", "d"}},
        {[&] { box.SetActive(true); }, {"a", "c", "d"}},
        {[&] { rootCanvas.SetEnabled(false); }, {}},
        {[&] { rootCanvas.SetEnabled(true); }, {"a", "c", "d"}},
        {[&] { box.AddComponent<Image>(); }, {"a", "box", "c", "d"}},
        {[&] { c.AddComponent<Canvas>(); }, {"a", "box", "c", "d"}},
        {[&] {
             auto& canvas = *c.GetComponent<Canvas>();
             canvas.overrideSorting = true;
             canvas.sortingOrder = 1;
         },
         {"a", "box", "d", "c"}},
        {[&] { d->Destroy(); }, {"a", "box", "c"}},
    };
    for (const auto& [change, expected] : steps) {
        SCOPED_TRACE(testing::PrintToString(expected));
        change();
        // A destroyed object leaves the hierarchy here, so the last step needs this before the
        // list is collected.
        Scene::Instance().FlushDestroyed();
        std::vector<std::string> drawn;
        // The list runs from the lowest to the topmost, the opposite of a list of hits.
        for (const DrawItem& item : CollectDrawItems()) drawn.push_back(item.drawable->object().name);
        EXPECT_EQ(drawn, expected);
    }
}

// Each change is drawn in the next window frame, and once it is shown the frames after it are left out
// unbatched; `WindowFrames` checks each left-out frame against a fresh picture and a fresh batching.
TEST_F(Drawing, EveryKindOfDrawnChangeHasTheNextWindowFrameBatched) {
    SceneObject& group =
        Ui("{size: 400, CanvasGroup: {}, RectMask: {}, children: [{name: under, size: 200, "
           "Image: {color: '#ff0000'}}, {name: over, pos: [50, 0], size: 200, Canvas: {}, "
           "Image: {sprite: quarters}}, {name: label, Text: {text: ab, fontSize: 60}}]}");
    auto& under = *group.transform().Find("under")->object().GetComponent<Image>();
    auto& over = *group.transform().Find("over")->object().GetComponent<Image>();
    auto& label = *group.transform().Find("label")->object().GetComponent<Text>();
    auto& canvas = *over.object().GetComponent<Canvas>();
    SceneObject& world = Make("{SpriteRenderer: {sprite: quarters}}");
    // Must come before the particle system is made from its YAML.
    RegisterMotionComponents();
    // Paused, so that only a change of what it paints can have a frame drawn.
    auto& sparks =
        *Make("{pos: [2, 2, 0], ParticleSystem: {bursts: [{count: 1}], size: 100, sprites: [quarters]}}")
             .GetComponent<ParticleSystem>();
    // One step lets the burst give its single particle before the pause. Without it there would be
    // nothing to paint, and the change that takes hold of the first particle would throw.
    Frame::Step(Frame::kFixedStep);
    sparks.Pause();
    support::WindowFrames frames;
    // The changes pile up on one scene, each made after the frames for the one before have
    // settled. Each has to alter what is painted: switching a component on again, for example,
    // counts because the change before it switched it off.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a colour", [&] { under.color = kBlue; }},
        {"an alpha", [&] { under.SetAlpha(0.5f); }},
        {"a tint", [&] { under.tint = kGreen; }},
        {"a fill", [&] { under.fillAmount = 0.5f; }},
        {"a sprite", [&] { under.sprite = FindSprite("frame"); }},
        {"a text", [&] { label.text = "abc"; }},
        {"a text's colour", [&] { label.color = kGreen; }},
        {"a text's size", [&] { label.fontSize = 40.0f; }},
        {"a character's offset",
         [&] {
             label.SetCharacterOffset(1, {0.0f, 10.0f});
         }},
        {"the offsets cleared", [&] { label.ClearCharacterOffsets(); }},
        {"a position",
         [&] {
             over.transform().SetAnchoredPosition({60.0f, 0.0f});
         }},
        {"a scale", [&] { over.transform().SetLocalScale(0.9f); }},
        {"a turn", [&] { over.transform().SetRotation(10.0f); }},
        {"a size",
         [&] {
             over.transform().SetSizeDelta({220.0f, 200.0f});
         }},
        {"a mask's size",
         [&] {
             group.transform().SetSizeDelta({300.0f, 300.0f});
         }},
        {"a group's alpha", [&] { group.GetComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"a canvas's order",
         [&] {
             canvas.overrideSorting = true;
             canvas.sortingOrder = -1;
         }},
        {"a component switched off", [&] { over.SetEnabled(false); }},
        {"and on", [&] { over.SetEnabled(true); }},
        {"an object switched off", [&] { label.SetActive(false); }},
        {"a camera's background", [&] { mMain->background = kRed; }},
        {"a camera's size", [&] { mMain->SetOrthographicSize(8.0f); }},
        {"a render layer", [&] { world.layer = kUILayer; }},
        {"a paused particle system's sprites", [&] { sparks.sprites = {FindSprite("frame")}; }},
        {"its sizes over their lives", [&] { sparks.sizeOverLife = Curve::Constant(0.5f); }},
        {"its colours over their lives", [&] { sparks.colorOverLife = {kGreen}; }},
        {"its particles",
         [&] {
             std::vector<Particle> particles = sparks.Particles();
             particles.at(0).rotation = 45.0f;
             sparks.SetParticles(std::move(particles));
         }},
        {"the screen's size",
         [] {
             Application::Instance().SetScreenSize({500.0f, 900.0f});
         }},
    };
    // The first frame has no picture before it and is drawn in any case; the loop starts from
    // there.
    EXPECT_TRUE(frames.Step());
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_TRUE(frames.Step());
        // A frame that adds a glyph to a page has the next one batched as well.
        const int unbatched = support::WindowFrames::LeftOutUnbatched();
        // Of the next three frames none may be drawn, and at least two must be skipped without
        // batching. The third is the allowance for a new glyph on a page.
        EXPECT_EQ(frames.Drawn(3), 0);
        EXPECT_GE(support::WindowFrames::LeftOutUnbatched(), unbatched + 2);
    }
}

// Whether a label's scale is changing is settled with the frame, before drawing: painting a frame again, as
// the check of a frame left out does, paints it alike, and the frame after the scale stops is drawn sharp.
TEST_F(Drawing, ALabelIsPaintedAlikeHoweverOftenAFrameIsPaintedAndSharpOnceItStopsGrowing) {
    SceneObject& label = Ui("{size: [400, 100], Text: {text: Grow, fontSize: 40}}");
    support::WindowFrames frames;
    const auto paintedTwice = [] {
        const std::string first = Rendering::Capture().pixels;
        EXPECT_TRUE(Rendering::Capture().pixels == first) << "painted otherwise the second time";
        return first;
    };
    EXPECT_TRUE(frames.Step());
    // Painted twice at rest as well, so that the first frame is held to the same rule as the
    // growing ones.
    std::string growing = paintedTwice();
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        // The scale goes through 1.25, 1.5 and 1.75, a new value in each frame, so the label
        // counts as growing throughout.
        label.transform().SetLocalScale(1.0f + 0.25f * static_cast<float>(frame));
        EXPECT_TRUE(frames.Step());
        growing = paintedTwice();
    }
    // Nothing has changed since the last frame, yet one more is drawn because the label has come
    // to rest. It must differ from the last growing picture at the same scale, and after it the
    // window falls quiet.
    EXPECT_TRUE(frames.Step()) << "sharp again";
    EXPECT_FALSE(paintedTwice() == growing);
    EXPECT_EQ(frames.Drawn(3), 0);
}

TEST_F(Drawing, ShapesShareADrawCallUnlessSomethingLiesBetweenThem) {
    // Seven frames 200 units high, 300 apart, so that none touches another. Nothing then prevents
    // drawing all the frames together and all the labels after them, which makes two calls.
    for (int y = -900; y <= 900; y += 300) {
        Ui("{pos: [300, " + std::to_string(y) + "], Image: {sprite: frame}, children: [{Text: {text: Ab}}]}");
    }
    // Neither this one, beyond the edge of the screen, nor the next one, without alpha, may add a
    // call.
    Ui("{pos: [2000, 0], size: 100, Image: {}}");
    Ui("{size: 100, Image: {alpha: 0}}");
    Rendering::BatchOnly();
    EXPECT_EQ(Rendering::DrawCalls(), 2);

    // The blue square and the quarters upon it bring two calls to four. The quarters come from the
    // same atlas as the frames but cannot join their call, as the blue square would then cover
    // them.
    Ui("{size: 300, Image: {color: '#0000ff'}, children: [{size: 100, Image: {sprite: quarters}}]}");
    ExpectPixels({{{-25, 25}, kRed}, {{-100, 0}, kBlue}});
    EXPECT_EQ(Rendering::DrawCalls(), 4);

    Ui("{anchor: stretch, Image: {color: '#00ff00'}}");
    // The two probes are the first and the last pixel of the picture, (0, 0) and (539, 959), so
    // the stretched image reaches the very corners.
    ExpectPixels({{{-540, 959}, kGreen}, {{538, -958}, kGreen}});
    EXPECT_EQ(Rendering::DrawCalls(), 1) << "what an opaque picture hides is not drawn";
}

TEST_F(Drawing, SmallPicturesAreAveragedAndTranslucentOnesBlendOnce) {
    Bitmap stripes = Bitmap::Blank(256, 256);
    for (int y = 0; y < 256; ++y) {
        // One column in four is white. At 128 units the 256 pixels are drawn on 64, so each drawn
        // pixel takes in four columns and must come out a quarter white. Sampling single columns
        // would give stripes or a flat colour.
        for (int x = 0; x < 256; x += 4) stripes.Set(x, y, kWhite);
    }
    auto& image = *Ui("{size: 128, Image: {}}").GetComponent<Image>();
    image.sprite = Sprite::FromTexture(Texture::FromEncoded(stripes.EncodePng()));
    // A sprite made from a texture alone has one unit to a pixel.
    EXPECT_EQ(image.sprite->size, Vec2(256.0f));
    ExpectPixels({{{0, 0}, {0.25f, 0.25f, 0.25f}}});

    Bitmap veil = Bitmap::Blank(1, 1);
    // Half red, already multiplied by its alpha. Over blue it gives 0.5 red and 0.5 blue; applying
    // the alpha once more would leave 0.25 red.
    veil.Set(0, 0, {0.5f, 0, 0, 0.5f});
    image.sprite = Sprite::FromTexture(Texture::FromEncoded(veil.EncodePng()));
    mMain->background = kBlue;
    ExpectPixels({{{0, 0}, {0.5f, 0, 0.5f}}});
}

TEST_F(Drawing, PagesAndJpegsOfOddSizeAreWholeAtEveryLevel) {
    // An odd side does not halve evenly, so a smaller level that dropped a row or column would
    // show at the edges. The colours meet at row 96, a little above the middle.
    Bitmap page = Bitmap::Blank(203, 203);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) page.Set(x, y, y < 96 ? kRed : kBlue);
    }
    const AtlasSheet sheet{{page}, {{"all", 0, 0, 0, 203, 203, {203, 203}}}};
    auto& image = *Ui("{Image: {}}").GetComponent<Image>();
    for (const SpritePtr& sprite : {SpriteAtlas::Decode(SpriteAtlas::Encode(sheet))->GetSprite("all"),
                                    Sprite::FromTexture(Texture::FromEncoded(AsJpeg(page)))}) {
        image.sprite = sprite;
        // The image is drawn 400, 120, 60 and 30 pixels wide, from enlarged to shrunk almost
        // sevenfold, so that smaller levels are sampled too.
        for (const float half : {400.0f, 120.0f, 60.0f, 30.0f}) {
            SCOPED_TRACE(half);
            image.transform().SetSize(Vec2(2 * half));
            // The first and last probes are the corner pixels of the image; the last is moved in
            // by 2 units, one pixel, to lie just inside. The two in the middle, a quarter of the
            // way out, stand clear of the line where the colours meet.
            ExpectPixels({{{-half, half}, kRed},
                          {{0, half / 4}, kRed},
                          {{0, -half / 4}, kBlue},
                          {{half - 2, 2 - half}, kBlue}});
        }
    }
    EXPECT_THAT(Problems::All(), IsEmpty());
}

/// A square texture in bands of colour, some translucent, which counts how often it is decoded.
TexturePtr CountedTexture(std::atomic<int>& decodes, int side) {
    static constexpr Color kBands[] = {kRed, kBlue, kGreen.WithAlpha(0.5f)};
    // The outer function starts a decoding and the reader it returns hands out the strips, keeping
    // its own count of rows. A second decoding therefore starts from the top. The counter is held
    // by reference and must outlive the texture.
    return std::make_shared<Texture>(side, side, [&decodes, side] {
        return Texture::Reader([&decodes, side, rowsDone = 0]() mutable -> std::optional<Bitmap> {
            // Counted with the first strip, so a decoding counts once however many strips it has.
            if (rowsDone == 0) ++decodes;
            // The last strip holds the rows that remain. The bands are computed from the row in
            // the whole picture, so they run on across the joins.
            Bitmap strip = Bitmap::Blank(side, std::min(Texture::kStripRows, side - rowsDone));
            for (int y = 0; y < strip.height; ++y) {
                for (int x = 0; x < side; ++x) strip.Set(x, y, kBands[(rowsDone + y) / 50 % 3]);
            }
            rowsDone += strip.height;
            return strip;
        });
    });
}

// A large texture drawn before it is prepared is halved on several threads, a small one on this one.
class DecodedAhead : public Drawing, public testing::WithParamInterface<int> {};

TEST_P(DecodedAhead, IsDecodedOnceAndDrawnTheSameHoweverFarItGot) {
    const int side = GetParam();
    auto& image = *Ui("{size: [600, 900], Image: {}}").GetComponent<Image>();
    const auto draw = [&](const TexturePtr& texture) {
        image.sprite = Sprite::FromTexture(texture);
        return Rendering::Capture().pixels;
    };
    std::atomic<int> decodes = 0;
    Rendering::Capture();  // The first picture after making the image rounds its edges differently.
    // The picture that all the cases must match, from a texture that nothing had prepared before
    // it was drawn.
    const std::string unprepared = draw(CountedTexture(decodes, side));

    std::thread worker;
    const std::pair<std::string, std::function<void(const TexturePtr&)>> cases[] = {
        {"prepared", [](const TexturePtr& texture) { texture->Prepare(); }},
        {"one band written",
         [](const TexturePtr& texture) {
             texture->Prepare();
             // A budget of a single byte still writes one band, and the result is above zero while
             // something was written. One band is not enough for either size, so the texture is
             // not on the GPU yet.
             EXPECT_GT(texture->WritePrepared(1), 0U);
             EXPECT_FALSE(texture->IsOnGpu());
         }},
        {"all written",
         [](const TexturePtr& texture) {
             texture->Prepare();
             while (texture->WritePrepared(1) > 0) {
             }
             EXPECT_TRUE(texture->IsOnGpu());
         }},
        {"being prepared on another thread",
         [&worker](const TexturePtr& texture) { worker = std::thread([texture] { texture->Prepare(); }); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        decodes = 0;
        const TexturePtr texture = CountedTexture(decodes, side);
        prepare(texture);
        EXPECT_TRUE(draw(texture) == unprepared);
        // Joined before the counter is read and before the variable could be given another thread.
        if (worker.joinable()) worker.join();
        // Once drawn, a texture has nothing left to prepare or write. These calls must not start a
        // second decoding, which the count of 1 confirms.
        texture->Prepare();
        EXPECT_EQ(texture->WritePrepared(1), 0U);
        EXPECT_TRUE(draw(texture) == unprepared);
        EXPECT_EQ(decodes, 1);
    }
    EXPECT_THAT(Problems::All(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Drawing, DecodedAhead, testing::Values(600, 1500));

TEST_F(Drawing, PreparationRunsAStepAFrameAndPutsTheTexturesItsSpritesNameOnTheGpu) {
    Rendering::DrawOffscreen();  // For a GL context.
    // Beyond the bound on what goes to the GPU ahead. Its source fails at once, so that its preparation is
    // cheap and shows.
    const auto huge = [] {
        return Sprite::FromTexture(std::make_shared<Texture>(
            3000, 3000, Texture::Stateless([] { return std::optional<Bitmap>(); })));
    };
    // Two textures of the same size, told apart by how their steps were queued: one is named by a
    // step queued ahead, the other by a step queued as soon.
    const SpritePtr ahead = huge();
    const SpritePtr soon = huge();
    std::vector<std::string> ran;
    // Wraps an action so that its name is noted before it runs; a step that throws is thus listed
    // all the same.
    const auto step = [&ran](std::string name, const Action& action = {}) -> Action {
        return [&ran, name, action] {
            ran.push_back(name);
            if (action) action();
        };
    };
    Preparation::Ahead({step("quarters",
                             [&] {
                                 FindSprite("quarters");
                                 Preparation::Noticed(ahead);
                             }),
                        step("broken", [] { throw std::runtime_error("broken"); }), step("last")});
    // The frame lies on the same page as the quarters, so the step that looks up the quarters must
    // bring this texture to the GPU.
    const TexturePtr texture = FindSprite("frame")->texture;
    Preparation::Continue();
    // One call ran one step. The step added next goes before the two still waiting, and the one
    // that throws does not keep the last from running.
    EXPECT_THAT(ran, ElementsAre("quarters"));
    EXPECT_FALSE(Preparation::Finished());
    Preparation::Soon(step("soon", [&] { Preparation::Noticed(soon); }));
    // The time limit makes a preparation that never ends fail the checks below instead of hanging.
    // The pause leaves time for work on other threads.
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         !Preparation::Finished() && std::chrono::steady_clock::now() < end;) {
        Preparation::Continue();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(ran, ElementsAre("quarters", "soon", "broken", "last"));
    EXPECT_TRUE(texture->IsOnGpu());
    // The bound holds for what is prepared ahead but not for what is needed soon. The single
    // decoding problem agrees: this texture was never decoded, and the other one was.
    EXPECT_FALSE(ahead->texture->IsOnGpu());
    EXPECT_TRUE(soon->texture->IsOnGpu());
    EXPECT_THAT(Problems::All(),
                testing::UnorderedElementsAre(HasSubstr("cannot be decoded"), HasSubstr("broken")));

    // Outside a step a sprite is only looked up.
    const SpritePtr picture = Sprite::FromTexture(Texture::FromEncoded(Bitmap::Blank(8, 8).EncodePng()));
    Preparation::Noticed(picture);
    EXPECT_TRUE(Preparation::Finished());
    EXPECT_FALSE(picture->texture->IsOnGpu());
}

TEST_F(Drawing, PicturesThatAFrameDrawsForTheFirstTimeAreDecodedTogetherOnHelpersThatAreKept) {
    // Each decoding waits a while for the other of its frame to begin, which it can only do on another
    // thread.
    std::mutex mutex;
    std::condition_variable begun;
    int decoding = 0;
    bool together = true;
    const pid_t self = gettid();
    std::set<pid_t> helpers;
    const auto texture = [&](char shade) {
        return Sprite::FromTexture(std::make_shared<Texture>(
            8, 8, Texture::Stateless([&, shade] {
                std::unique_lock lock(mutex);
                // Notes the threads other than the test's own; the one that draws may well decode
                // one of the two itself.
                if (gettid() != self) helpers.insert(gettid());
                ++decoding;
                begun.notify_all();
                // The count is even once both pictures of a frame have begun: 2 in the first, 4 in
                // the second. The wait stands before the old value so that it takes place even
                // after an earlier failure; the other way round it would be skipped.
                together = begun.wait_for(lock, std::chrono::seconds(2), [&] { return decoding % 2 == 0; }) &&
                           together;
                // Every byte has the same value, alpha included, so over black the picture shows a
                // plain grey of that level.
                return std::optional(Bitmap{8, 8, std::string(8 * 8 * 4, shade)});
            }),
            /*mipmapped=*/false));
    };
    Image& left = *Ui("{pos: [-200, 0], size: [300, 300], Image: {}}").GetComponent<Image>();
    Image& right = *Ui("{pos: [200, 0], size: [300, 300], Image: {}}").GetComponent<Image>();
    // New textures in each round, so that both have to be decoded during the frame.
    for (const auto& [leftShade, rightShade] : {std::pair{'\xff', '\x40'}, std::pair{'\x40', '\x80'}}) {
        left.sprite = texture(leftShade);
        right.sprite = texture(rightShade);
        const auto grey = [](char shade) {
            // Goes through an unsigned type, as a plain char may be signed and would make a
            // negative level of the brightest shade.
            const float level = static_cast<float>(static_cast<uint8_t>(shade)) / 255.0f;
            return Color{level, level, level};
        };
        const Bitmap picture = Rendering::Capture();
        // The centre of the left image: 200 units left of the middle is (540 - 200) / 2 = 170.
        EXPECT_TRUE(Near(picture.At(170, 480), grey(leftShade)));
        EXPECT_TRUE(Near(picture.At(370, 480), grey(rightShade)));
    }
    EXPECT_TRUE(together);
    EXPECT_EQ(decoding, 4);
    EXPECT_EQ(helpers.size(), 1U);  // The second frame's helper is the first's.
}

TEST_F(Drawing, WhatIsLentBeyondTheBoundIsGivenBackOnLeavingUnlessDrawnAndPreparedAgainOnReturn) {
    Rendering::DrawOffscreen();  // For a GL context.
    auto& image = *Ui("{size: [600, 900], Image: {}}").GetComponent<Image>();
    std::map<std::string, int> decodes;
    // Without mipmaps, so that a sheet is its picture with a rim of one pixel: 2048 pixels wide with it.
    const auto texture = [&decodes](const std::string& name, int rows) {
        return std::make_shared<Texture>(
            2046, rows, Texture::Stateless([&decodes, name, rows] {
                ++decodes[name];
                return std::optional(Bitmap{2046, rows, std::string(size_t{2046} * rows * 4, '\xff')});
            }),
            /*mipmapped=*/false);
    };
    // A row of 2048 pixels takes 8 KiB, so 128 rows make a mebibyte; the rim takes 2 of them. For
    // 20 mebibytes the picture has 2558 rows.
    const auto mebibytes = [](int count) { return count * 128 - 2; };  // The rows of a sheet of so many.
    // Within the bound, whatever small textures earlier steps may have put on the GPU; then lent; then beyond
    // both.
    const TexturePtr kept = texture("kept", mebibytes(20));
    const TexturePtr lent = texture("lent", mebibytes(8));
    const TexturePtr drawn = texture("drawn", mebibytes(6));
    const TexturePtr beyond = texture("beyond", mebibytes(16));
    const auto prepareAll = [] {
        for (const auto end = std::chrono::steady_clock::now() + kPatience;
             !Preparation::Finished() && std::chrono::steady_clock::now() < end;) {
            Preparation::Continue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Ends this helper and marks the test as failed, but the calling test goes on.
        ASSERT_TRUE(Preparation::Finished());
    };
    const auto drawsWhite = [&](const TexturePtr& shown) {
        image.sprite = Sprite::FromTexture(shown);
        return Near(Rendering::Capture().At(270, 480), Color{1, 1, 1});
    };

    Preparation::Ahead({[&] {
        // The order counts, as room is given out in the order in which the textures are named.
        for (const TexturePtr& named : {kept, lent, drawn, beyond})
            Preparation::Noticed(Sprite::FromTexture(named));
    }});
    prepareAll();
    EXPECT_TRUE(kept->IsOnGpu() && lent->IsOnGpu() && drawn->IsOnGpu());
    EXPECT_FALSE(beyond->IsOnGpu());
    // Drawing it here is what lets it stay on the GPU when the others that were lent are given
    // back.
    EXPECT_TRUE(drawsWhite(drawn));

    Preparation::Leave();
    EXPECT_TRUE(kept->IsOnGpu() && drawn->IsOnGpu());
    EXPECT_FALSE(lent->IsOnGpu());
    Preparation::Return();
    prepareAll();
    EXPECT_TRUE(lent->IsOnGpu());
    EXPECT_TRUE(drawsWhite(lent));
    // Only the one given back was decoded twice. The one beyond both bounds has no entry, as it
    // was never decoded.
    EXPECT_EQ(decodes, (std::map<std::string, int>{{"drawn", 1}, {"kept", 1}, {"lent", 2}}));

    // Leaving while a lent texture is still being prepared or written ends its preparation too; away, one
    // that a step names waits for the return.
    const TexturePtr late = texture("late", mebibytes(5));
    Preparation::Ahead({[&] { Preparation::Noticed(Sprite::FromTexture(late)); }});
    // Runs the step that names the texture and begins its preparation, so that leaving comes in
    // the middle of it.
    Preparation::Continue();
    Preparation::Leave();
    const TexturePtr away = texture("away", mebibytes(5));
    Preparation::Ahead({[&] { Preparation::Noticed(Sprite::FromTexture(away)); }});
    // Preparation comes to an end while away, though neither texture is on the GPU; their work
    // waits without counting as unfinished.
    prepareAll();
    EXPECT_FALSE(late->IsOnGpu() || away->IsOnGpu());
    Preparation::Return();
    prepareAll();
    EXPECT_TRUE(late->IsOnGpu() && away->IsOnGpu());
    EXPECT_TRUE(drawsWhite(late));
    EXPECT_THAT(Problems::All(), IsEmpty());
}

/// White, or in bands of colour a few rows deep, so that a reading which went on from where an earlier one
/// stopped would show.
Bitmap Filled(int width, int height, bool banded = false) {
    static constexpr Color kBands[] = {kRed, kBlue, kGreen};
    Bitmap bitmap{width, height, std::string(size_t{4} * width * height, '\xff')};
    for (int y = 0; banded && y < height; ++y) {
        // Bands of 12 rows: rows 0 to 11 are red, 12 to 23 blue, 24 to 35 green, and then red
        // again.
        for (int x = 0; x < width; ++x) bitmap.Set(x, y, kBands[y / 12 % 3]);
    }
    return bitmap;
}

/// An image that shows one texture after another, and a GL context for textures written before they are
/// drawn.
class TextureStages : public Drawing {
protected:
    TextureStages() {
        Rendering::DrawOffscreen();
        Rendering::Capture();  // The first picture after making the image rounds its edges differently.
    }

    std::string Draw(const TexturePtr& texture) {
        mImage.sprite = Sprite::FromTexture(texture);
        return Rendering::Capture().pixels;
    }

    // Made before the constructor's body runs, so the first capture there already includes this
    // image. The canvas it hangs on comes from the base class, which is complete by then.
    Image& mImage = *Ui("{size: [600, 900], Image: {}}").GetComponent<Image>();
};

TEST_F(TextureStages, ATextureGivenBackIsDecodedAgainFromTheTopWhateverItsSource) {
    const Bitmap page = Filled(96, 200, /*banded=*/true);
    const std::string atlas = SpriteAtlas::Encode({{page}, {{"all", 0, 0, 0, 96, 200, {96, 200}}}});
    const std::pair<std::string, std::function<TexturePtr()>> sources[] = {
        {"atlas page, read strip by strip",
         [&] { return SpriteAtlas::Decode(atlas)->GetSprite("all")->texture; }},
        {"bitmap", [&] { return Texture::FromBitmap(page); }},
        {"png", [&] { return Texture::FromEncoded(page.EncodePng()); }},
    };
    // Each source makes three separate textures: one drawn at once for comparison, one that does
    // not keep its source, and one that goes through the stages.
    for (const auto& [name, make] : sources) {
        SCOPED_TRACE(name);
        const std::string fresh = Draw(make());
        const TexturePtr unkept = make();
        unkept->Prepare();
        // Giving back means decoding again later, so it is refused when there is nothing to decode
        // from. That is why the source has to be kept before the preparation.
        EXPECT_FALSE(unkept->GiveBack()) << "its source was not kept";

        const TexturePtr texture = make();
        texture->KeepSource();
        texture->Prepare();
        EXPECT_TRUE(texture->GiveBack()) << "prepared";
        // Prepared anew after being given back, then written band by band until no bytes are left,
        // to reach the next stage from which it can be given back.
        texture->Prepare();
        while (texture->WritePrepared(1) > 0) {
        }
        ASSERT_TRUE(texture->IsOnGpu());
        EXPECT_TRUE(texture->GiveBack()) << "on the GPU and not drawn";
        EXPECT_FALSE(texture->IsOnGpu());
        // The texture was given back from the GPU, so this drawing decodes it for the third time.
        // A reader that went on from its old place would shift the bands.
        EXPECT_TRUE(Draw(texture) == fresh);
        EXPECT_FALSE(texture->GiveBack()) << "drawn";
        EXPECT_TRUE(Draw(texture) == fresh);
    }
    EXPECT_THAT(Problems::All(), IsEmpty());
}

TEST_F(TextureStages, APatchShowsAndLeavesTheTextureTranslucentWhateverStageItCameIn) {
    // Without mipmaps, as patched textures are, and tall enough that its sheet goes to the GPU in two bands.
    const Bitmap white = Filled(600, 600);
    Bitmap patch = Bitmap::Blank(50, 50);
    Bitmap patched = white;
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x) {
            patch.Set(x, y, Color{0.5f, 0, 0, 0.5f});
            // The patch replaces the white pixels instead of blending with them, so the expected
            // picture takes the same half-clear red.
            patched.Set(100 + x, 200 + y, Color{0.5f, 0, 0, 0.5f});
        }
    }
    const std::string expected = Draw(Texture::FromBitmap(patched, /*mipmapped=*/false));
    const std::pair<std::string, std::function<void(Texture&)>> stages[] = {
        {"encoded", [](Texture&) {}},
        {"prepared", [](Texture& texture) { texture.Prepare(); }},
        {"one band written",
         [](Texture& texture) {
             texture.Prepare();
             EXPECT_GT(texture.WritePrepared(1), 0U);
             EXPECT_FALSE(texture.IsOnGpu());
         }},
        {"on the GPU",
         [](Texture& texture) {
             texture.Prepare();
             while (texture.WritePrepared(1) > 0) {
             }
             EXPECT_TRUE(texture.IsOnGpu());
         }},
    };
    for (const auto& [name, reach] : stages) {
        // Patches before and after each stage, eight runs in all. A patch made before has to
        // survive the decoding, and one made after has to reach whatever the texture has become by
        // then.
        for (const bool patchFirst : {true, false}) {
            SCOPED_TRACE(name + (patchFirst ? ", patched before" : ", patched after"));
            const TexturePtr texture = Texture::FromBitmap(white, /*mipmapped=*/false);
            if (patchFirst) texture->Patch(100, 200, patch);
            reach(*texture);
            if (!patchFirst) texture->Patch(100, 200, patch);
            EXPECT_TRUE(Draw(texture) == expected);
            // The white picture was opaque by itself. Were it still held to be so, what lies under
            // the patch could be left out of the drawing.
            EXPECT_FALSE(texture->Opaque());
        }
    }
    EXPECT_THAT(Problems::All(), IsEmpty());
}

TEST_F(TextureStages, WhileAThreadPreparesATextureItIsAskedAfterWithoutWaitingAndDrawnWhenItIsDone) {
    std::mutex mutex;
    std::condition_variable changed;
    bool begun = false;
    bool asked = false;
    bool released = false;
    std::atomic<int> decodes = 0;
    // Its decoding waits, once begun, until it is released.
    const TexturePtr texture = std::make_shared<Texture>(64, 64, Texture::Stateless([&] {
                                                             ++decodes;
                                                             // The mutex guards the three flags. Waiting lets go
                                                             // of it, so the test and the releasing thread can go
                                                             // on while this decoding stands still.
                                                             std::unique_lock lock(mutex);
                                                             begun = true;
                                                             changed.notify_all();
                                                             changed.wait(lock, [&] { return released; });
                                                             return std::optional(Filled(64, 64));
                                                         }));
    std::thread worker([&] { texture->Prepare(); });
    {
        // Makes sure that the other thread is in the middle of the decoding before anything is
        // asked.
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return begun; });
    }
    // Releases the decoding once the main thread has asked, or else after a while, so that a question which
    // waits for the decoding fails rather than waits for ever.
    bool waitedOut = false;
    std::thread releaser([&] {
        std::unique_lock lock(mutex);
        waitedOut = !changed.wait_for(lock, kPatience, [&] { return asked; });
        released = true;
        changed.notify_all();
    });

    // While the other thread is at work, the texture is not on the GPU, has nothing to write even
    // with an unlimited budget, and is told too late to keep its source.
    EXPECT_FALSE(texture->IsOnGpu());
    EXPECT_EQ(texture->WritePrepared(SIZE_MAX), 0U);
    texture->KeepSource();
    {
        const std::lock_guard lock(mutex);
        EXPECT_FALSE(waitedOut) << "a question waited for the decoding";
        // Lets the releasing thread end the decoding. It has to come before the drawing, which
        // needs the decoded picture.
        asked = true;
    }
    changed.notify_all();
    mImage.sprite = Sprite::FromTexture(texture);
    EXPECT_TRUE(Near(Rendering::Capture().At(270, 480), Color{1, 1, 1}));
    releaser.join();
    worker.join();
    // The drawing took over the other thread's result and did not decode a second time.
    EXPECT_EQ(decodes, 1);
    EXPECT_TRUE(texture->IsOnGpu());
    EXPECT_FALSE(texture->GiveBack()) << "kept only once it was being prepared";
}

TEST_F(Drawing, CanvasAndCameraFollowTheScreen) {
    const Transform& canvas = mCanvas->transform();
    EXPECT_EQ(canvas.Size(), Vec2(1080, 1920));
    EXPECT_FLOAT_EQ(canvas.LocalScale().x, 0.01f);
    // The height stays at 1920 units for 960 pixels, 2 to a pixel, so the 720 pixels of width
    // become 1440 units.
    Application::Instance().SetScreenSize({720, 960});
    EXPECT_EQ(canvas.Size(), Vec2(1440, 1920));

    Application::Instance().SetScreenSize({540, 1200});
    mUiCamera->SetOrthographicSize(12.0f);
    // Now the width decides: 1080 units for 540 pixels, again 2 to a pixel, so the height becomes
    // 2400. The camera shows 24 world units from bottom to top, and 24 / 2400 is the scale of
    // 0.01.
    mCanvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.0f);
    EXPECT_EQ(canvas.Size(), Vec2(1080, 2400));
    EXPECT_FLOAT_EQ(canvas.LocalScale().x, 0.01f);
    // The upper right corner of the screen lies 12 world units up and 12 * 540 / 1200 = 5.4 to the
    // right. The main camera still shows 9.6 each way, so -9.6 falls on the bottom row.
    EXPECT_LT(Length(Vec2(mUiCamera->ScreenToWorldPoint({540, 1200})) - Vec2(5.4f, 12.0f)), 1e-4f);
    EXPECT_LT(Length(mMain->WorldToScreenPoint({0, -9.6f, 0}) - Vec2(270, 0)), 1e-3f);
}

TEST_F(Drawing, ACameraRendersItsOwnLayersIntoATexture) {
    SceneObject& world = Make("{SpriteRenderer: {sprite: quarters}}");
    auto& cover = *Ui("{size: 400, Image: {}}").GetComponent<Image>();
    // From the middle of the screen 50 pixels to the right and 50 each way up and down: just the
    // right half of the sprite, green above white. The sprite that comes of it has the size in
    // pixels, 50 by 100.
    cover.sprite = Sprite::FromTexture(mMain->RenderToTexture({{270, 430}, {320, 530}}));
    // With the original gone, the colours probed below can come only from the texture.
    world.SetActive(false);
    EXPECT_EQ(cover.sprite->size, Vec2(50, 100));
    ExpectPixels({{{0, 100}, kGreen}, {{0, -100}, kWhite}});
}

TEST_F(Drawing, TextHasItsFaceOutlineShadowAndOffsets) {
    auto& label =
        *Ui("{size: [600, 200], Text: {text: 'H H', fontSize: 100, color: '#ff0000'}}").GetComponent<Text>();
    const Rect face = Extent(kRed);
    EXPECT_NEAR(face.Height(), 73, 4);
    EXPECT_LE(Length(face.Center()), 3.0f);

    label.outline = {kGreen, 8};
    label.shadow = {kBlue, {0, -20}};
    // The outline adds 8 on either side, 16 in all. The shadow is cast by the outlined text, so it
    // reaches 20 + 8 = 28 units below the face.
    EXPECT_NEAR(Extent(kGreen).Width(), face.Width() + 16, 3);
    EXPECT_NEAR(Extent(kBlue).min.y, face.min.y - 28, 3);

    // Characters are counted with the spaces: 1 is the space, which paints nothing, and 2 is the
    // second H. Lifting that one by 40 raises the top of the red area while the first H holds the
    // bottom and left.
    EXPECT_FALSE(label.IsCharacterVisible(1));
    label.SetCharacterOffset(2, {0, 40});
    EXPECT_EQ(Extent(kRed), (Rect{face.min, face.max + Vec2(0, 40)}));

    label.ClearCharacterOffsets();
    label.transform().SetRotation(90);
    EXPECT_NEAR(Extent(kRed).Height(), face.Width(), 5);
    label.transform().SetRotation(0);
    label.shadow = TextShadow{};
    label.SetAlpha(0.5f);
    // At half alpha the face must be half red over black. Green shining through from the outline
    // would change the colour, and the extent would miss those pixels.
    EXPECT_NEAR(Extent({0.5f, 0, 0}).Width(), face.Width(), 3) << "the outline must not show through";
    label.SetAlpha(0);
    EXPECT_TRUE(Extent(kGreen).Empty());
}

TEST_F(Drawing, TextSurvivesGrowingAndAFullGlyphCache) {
    auto& label =
        *Ui("{Text: {text: 'HELLO 麻雀', fontSize: 100, outline: {width: 4}}}").GetComponent<Text>();
    const Bitmap before = Rendering::Capture();
    const Rect atRest = Extent(kWhite);
    Frame::Step(Frame::kFixedStep);
    label.transform().SetLocalScale(1.5f);
    EXPECT_NEAR(Extent(kWhite).Width(), atRest.Width() * 1.5f, 8);

    label.transform().SetLocalScale(1.0f);
    // Batches the text at 50 sizes, from 600 down to 110, to crowd the glyph cache without
    // drawing. The loop ends with the size back at 100, as in the first picture.
    for (label.fontSize = 600; label.fontSize > 100; label.fontSize = label.fontSize - 10)
        Rendering::BatchOnly();
    const Bitmap after = Rendering::Capture();
    int changed = 0;
    // Compares the 100 rows round the middle, where the text lies. A glyph still pointing at a
    // place since given to another would show there.
    for (int y = after.height / 2 - 50; y < after.height / 2 + 50; ++y) {
        for (int x = 0; x < after.width; ++x) changed += !Near(after.At(x, y), before.At(x, y));
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(Drawing, AGlyphIsStoredOnceHoweverManyLooksFollowIt) {
    const FontPtr font = Font::Default();
    GlyphCache& cache = GlyphCache::Instance();
    // Small looks, many more than the cache first has room for, and few enough pixels not to fill a page.
    std::vector<GlyphLook> looks;
    for (int glyph = 1; glyph <= 300; ++glyph) {
        // Three shifts for each of 300 glyphs make 900 looks, stored glyph by glyph; dividing the
        // index by 3 therefore gives back the glyph.
        for (int shift = 0; shift < 3; ++shift) looks.push_back({.size = 40, .shift = shift});
    }
    // Holds copies, so that a later change inside the cache cannot alter what the second round is
    // compared with.
    std::vector<CachedGlyph> first;
    for (size_t i = 0; i < looks.size(); ++i) first.push_back(cache.Get(*font, 1 + i / 3, looks[i]));
    for (size_t i = 0; i < looks.size(); ++i) {
        const CachedGlyph& again = cache.Get(*font, 1 + i / 3, looks[i]);
        ASSERT_EQ(again.texture, first[i].texture) << i;
        ASSERT_EQ(again.uv, first[i].uv) << i;
    }
}

TEST_F(Drawing, AStillPictureUnderWhatMovesGivesThePixelsOfAFreshOne) {
    Ui("{anchor: stretch, Image: {color: '#204060'}}");
    std::vector<Image*> veils;
    for (const char* veil : {"#ff000040", "#00ff0040", "#0000ff40"}) {
        veils.push_back(
            Ui(fmt::format("{{anchor: stretch, Image: {{color: '{}'}}}}", veil)).GetComponent<Image>());
    }
    std::vector<Image*> tiles;
    for (int x = -300; x <= 300; x += 200) {
        tiles.push_back(
            Ui(fmt::format("{{pos: [{}, 0], Image: {{sprite: quarters, color: '#ffffffc0'}}}}", x))
                .GetComponent<Image>());
    }
    Transform& moving = Ui("{pos: [0, 400], size: 100, Image: {color: '#00ff0080'}}").transform();

    // Paints everything anew for comparison, then turns the repainting of changes on again for the
    // captures that follow.
    const auto fresh = [] {
        Rendering::RepaintChangesOnly(false);
        Bitmap picture = Rendering::Capture();
        Rendering::RepaintChangesOnly(true);
        return picture;
    };
    // The comma makes the capture come first; the count then belongs to that full painting.
    const double freshPixels = (fresh(), Rendering::PixelsFilled());
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"none", [] {}},
        {"the top one moves",
         [&] {
             moving.SetPosition({10, 420, 0});
         }},
        {"a tile under it lights up",
         [&] {
             tiles[2]->color = {1.0f, 1.0f, 0.5f, 0.75f};
         }},
        {"the lowest tile goes", [&] { tiles[0]->SetActive(false); }},
        {"a veil under the tiles fades", [&] { veils[1]->SetAlpha(0.1f); }},
        {"the window is resized",
         [] {
             Application::Instance().SetScreenSize({600, 900});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Captured twice with nothing changed, so that the second can draw on what was kept of the
        // first. Its count must be below a third of a full painting.
        Rendering::Capture();
        const Bitmap before = Rendering::Capture();
        EXPECT_LT(Rendering::PixelsFilled(), freshPixels / 3) << "the still picture is copied, not painted";
        change();
        // Taken before the fresh picture, as painting that one first would leave no change to be
        // found.
        const Bitmap kept = Rendering::Capture();
        EXPECT_LE(support::LargestDifference(kept, fresh()), support::kDriverRounding);
        // Each change but "none" must really alter the picture; otherwise the comparison before
        // would prove nothing.
        EXPECT_EQ(support::LargestDifference(kept, before) > support::kDriverRounding, name != "none");
    }
}

TEST_F(Drawing, AFrameThatChangesNearlyEverywhereIsPaintedWholeWithNothingCopied) {
    Ui("{anchor: stretch, Image: {color: '#204060'}}");
    Ui("{anchor: stretch, Image: {color: '#ffffff20'}}");
    Image& veil = *Ui("{anchor: stretch, Image: {color: '#ff000040'}}").GetComponent<Image>();
    Transform& moving = Ui("{size: 100, Image: {color: '#00ff0080'}}").transform();
    // Three times 540 * 960 and a square of 50 by 50 pixels: 1,557,700. The exact match leaves no
    // room for pixels spent on copying.
    const double whole = 3 * kScreen.x * kScreen.y + 50 * 50;  // The three layers and the square, once each.
    EXPECT_DOUBLE_EQ((Rendering::Capture(), Rendering::PixelsFilled()), whole) << "the first frame";
    veil.SetAlpha(0.5f);
    EXPECT_DOUBLE_EQ((Rendering::Capture(), Rendering::PixelsFilled()), whole);
    moving.SetPosition({10, 0, 0});
    // The first move is where a copy can begin to be kept, so the second move is the one that is
    // measured.
    Rendering::Capture();
    moving.SetPosition({20, 0, 0});
    const Bitmap kept = Rendering::Capture();
    EXPECT_LT(Rendering::PixelsFilled(), whole / 2) << "once a copy is kept, only the square is painted";
    Rendering::RepaintChangesOnly(false);
    EXPECT_LE(support::LargestDifference(kept, Rendering::Capture()), support::kDriverRounding);
    Rendering::RepaintChangesOnly(true);
}

TEST_F(Drawing, WhatStaysTheSameUnderAllThatChangesIsPaintedOnceAndDrawnUnderTheRest) {
    Ui("{anchor: stretch, Image: {color: '#204060'}}");
    std::vector<Image*> veils;
    for (const char* veil : {"#ff000040", "#00ff0040", "#0000ff40", "#ffffff20"}) {
        veils.push_back(
            Ui(fmt::format("{{anchor: stretch, Image: {{color: '{}'}}}}", veil)).GetComponent<Image>());
    }
    Image& top = *Ui("{anchor: stretch, Image: {color: '#ffff0000'}}").GetComponent<Image>();
    const double screen = kScreen.x * kScreen.y;
    const auto fresh = [] {
        Rendering::RepaintChangesOnly(false);
        Bitmap picture = Rendering::Capture();
        Rendering::RepaintChangesOnly(true);
        return picture;
    };
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"only the top one", [] {}},
        {"a veil under it fades", [&] { veils[1]->SetAlpha(0.1f); }},
        {"the lowest veil goes", [&] { veils[0]->SetActive(false); }},
        {"a veil comes back on top of the rest",
         [&] {
             veils[0]->transform().SetAsLastSibling();
             veils[0]->SetActive(true);
         }},
    };
    float fade = 0.0f;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        for (int frame = 0; frame < 4; ++frame) {
            // A small rise in alpha for each frame, so that the top layer differs every time while
            // the rest stays the same.
            top.SetAlpha(fade += 0.02f);
            Rendering::Capture();
        }
        // Below two and a half screens: one for what was kept and one for the top layer leave some
        // room. Painting all six layers of the first round would take six.
        EXPECT_LT(Rendering::PixelsFilled(), 2.5 * screen) << "only the top one is painted over the rest";
        // Changes something beneath in the same frame as the top, so a copy kept from before would
        // be out of date. The next round then checks that a new one came to be kept.
        change();
        top.SetAlpha(fade += 0.02f);
        const Bitmap painted = Rendering::Capture();
        EXPECT_LE(support::LargestDifference(painted, fresh()), support::kDriverRounding);
    }
}

TEST_F(Drawing, PaintedOverTheLastPictureInItsTargetAFrameGivesThePixelsOfAFreshOne) {
    Rendering::Capture();  // Makes the context.
    const Rect picture{Vec2(0.0f), kScreen};
    const auto quad = [](Batcher& batcher, Vec2 min, Vec2 max, std::array<uint8_t, 4> color) {
        const auto corner = [&](float x, float y) { return ScreenVertex{{x, y}, {0, 0}, color}; };
        batcher.AddQuad(nullptr, {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y),
                                  corner(min.x, max.y)});
    };
    // A background, veils over it, a square and a turning one between them, and a veil over all.
    const auto frame = [&](Batcher& batcher, Vec2 square, float turn) {
        batcher.Begin(kScreen);
        quad(batcher, Vec2(0.0f), kScreen, {32, 64, 96, 255});
        quad(batcher, Vec2(0.0f), kScreen, {64, 0, 0, 64});
        quad(batcher, square, square + 50.0f, {0, 128, 0, 128});
        std::array<ScreenVertex, 4> turned{};
        for (size_t i = 0; i < turned.size(); ++i) {
            const float at = turn + static_cast<float>(i) * glm::half_pi<float>();
            // The corners lie a quarter turn apart, 200 pixels from the centre, so a turn of 0.02
            // moves each of them by about 4 pixels.
            turned[i] = {Vec2(270, 480) + 200.0f * Vec2(std::cos(at), std::sin(at)), {0, 0}, {40, 40, 0, 80}};
        }
        batcher.AddQuad(nullptr, turned);
        quad(batcher, {0, 300}, {540, 700}, {0, 0, 48, 48});
    };
    GlDevice& device = GlDevice::Instance();
    ShownFrame shown;
    Batcher batcher;
    const double screen = kScreen.x * kScreen.y;
    int step = 0;
    // First a frame with nothing before it, then the square moves, then the other one turns, and
    // at last both change together.
    for (const auto& [square, turn] : {std::pair{Vec2(100, 100), 0.0f},
                                       {Vec2(110, 130), 0.0f},
                                       {Vec2(110, 130), 0.02f},
                                       {Vec2(400, 800), 0.04f}}) {
        SCOPED_TRACE(step++);
        frame(batcher, square, turn);
        device.TargetOffscreen(kScreen);
        // Compares the batches with those of the frame taken before, so it must run once for each
        // frame and ahead of the drawing that uses its result.
        ASSERT_TRUE(shown.Take(batcher, picture, kScreen, kBlack));
        const double painted =
            device.Draw(batcher, picture, kBlack, {shown.Changed(), shown.Unchanged(), true, true});
        const Bitmap over = device.ReadPixels();
        // The step was already raised for the trace, so this holds from the second frame on. The
        // first has no earlier picture and is painted whole.
        if (step > 1) {
            EXPECT_LT(painted, screen) << "only around the squares";
        }
        // Names the whole picture as changed and nothing as unchanged, which paints it afresh. It
        // also leaves a complete picture in the target for the next round to paint over.
        device.Draw(batcher, picture, kBlack, {std::span(&picture, 1), {}, false, false});
        EXPECT_LE(support::LargestDifference(over, device.ReadPixels()), support::kDriverRounding);
    }
}

TEST_F(Drawing, ACaptureAfterAFrameInTheWindowIsNotPaintedOverTheWindowsPicture) {
    Image& screen = *Ui("{anchor: stretch, Image: {color: '#ff0000'}}").GetComponent<Image>();
    const Bitmap red = Rendering::Capture();
    screen.color = kBlue;
    ShownFrame window;
    ASSERT_TRUE(Rendering::DrawToWindow(kScreen, Vec2(0.0f), window));
    // Back to the colour of the last capture: measured against its own last picture nothing has
    // changed. Were the window's picture taken for the capture's, the result would stay blue.
    screen.color = kRed;
    EXPECT_LE(support::LargestDifference(Rendering::Capture(), red), support::kDriverRounding);
}

TEST_F(Drawing, ATargetKeepsItsOwnPicturesWhileAnotherIsDrawnBetweenItsFrames) {
    Ui("{anchor: stretch, Image: {color: '#204060'}}");
    for (const char* veil : {"#ff000040", "#00ff0040", "#0000ff40"})
        Ui(fmt::format("{{anchor: stretch, Image: {{color: '{}'}}}}", veil));
    Transform& moving = Ui("{size: 100, Image: {color: '#ffff0080'}}").transform();
    Rendering::RepaintChangesOnly(false);
    const double whole = (Rendering::Capture(), Rendering::PixelsFilled());
    Rendering::RepaintChangesOnly(true);
    ShownFrame window;
    // Four frames in which just the square moves, so that the layers beneath it come to be kept as
    // a still picture.
    for (int frame = 1; frame <= 4; ++frame) {
        moving.SetPosition({10.0f * frame, 0, 0});
        Rendering::Capture();
    }
    ASSERT_TRUE(Rendering::DrawToWindow(kScreen, Vec2(0.0f), window, Rendering::WindowBuffer::Held));
    moving.SetPosition({60, 0, 0});
    const Bitmap kept = Rendering::Capture();
    // Had the window's frame in between taken the place of the kept picture, this capture would
    // have to paint the layers again and exceed half of a full painting.
    EXPECT_LT(Rendering::PixelsFilled(), whole / 2) << "the still picture is still the capture's";
    Rendering::RepaintChangesOnly(false);
    EXPECT_LE(support::LargestDifference(kept, Rendering::Capture()), support::kDriverRounding);
    Rendering::RepaintChangesOnly(true);
}

// Two comparisons of one window: each found its changes against its own last picture, so a frame of one that
// follows a frame of the other is painted whole, not over the other's picture.
TEST_F(Drawing, AFrameIsPaintedOverTheWindowsPictureOnlyWhenItsChangesWereFoundAgainstIt) {
    Image& screen = *Ui("{anchor: stretch, Image: {color: '#ff0000'}}").GetComponent<Image>();
    Transform& speck = Ui("{size: 20, Image: {color: '#00ff00'}}").transform();
    Rendering::Capture();  // Makes the context.
    ShownFrame first;
    ShownFrame second;
    const auto draw = [](ShownFrame& shown) {
        EXPECT_TRUE(Rendering::DrawToWindow(kScreen, Vec2(0.0f), shown, Rendering::WindowBuffer::Held));
    };
    draw(first);
    screen.color = kBlue;
    draw(second);
    screen.color = kRed;
    speck.SetPosition({100, 0, 0});
    // To the first comparison only the speck has moved, as its own last picture was red too.
    // Painting just that would leave the second one's blue around it.
    draw(first);
    // Room for 540 * 960 pixels of 4 bytes; the last argument of the reading is the length of a
    // row, 2160 bytes.
    std::string window(static_cast<size_t>(kScreen.x * kScreen.y) * Bitmap::kBytesPerPixel, '\0');
    Rendering::ReadWindow({Vec2(0.0f), kScreen}, window.data(), static_cast<ptrdiff_t>(kScreen.x) * 4);
    Bitmap expected = Rendering::Capture();
    for (size_t at = 0; at < window.size(); at += Bitmap::kBytesPerPixel) {
        std::swap(expected.pixels[at], expected.pixels[at + 2]);  // Read as blue, green, red.
        // Takes over the expected alpha, so that the comparison covers the colours alone.
        window[at + 3] = expected.pixels[at + 3];
    }
    EXPECT_LE(support::LargestDifference(window, expected.pixels), support::kDriverRounding);
}

// Turned, a sprite is drawn within its outline, which gives the same pixels while shading fewer; upright, it
// is drawn whole, as the driver fills an upright rectangle faster. Shrunk, it is not, as a smaller copy of
// its texture is sampled, whose pixels reach beyond the outline.
TEST_F(Drawing, ATurnedSpriteIsDrawnWithinItsOutlineWithTheSamePixels) {
    Ui("{anchor: stretch, Image: {color: '#204060'}}");
    auto& image = *Ui("{size: 400, Image: {sprite: plain disc, color: '#ffffffc0'}}").GetComponent<Image>();
    const SpritePtr outlined = FindSprite("disc");
    const SpritePtr plain = FindSprite("plain disc");
    ASSERT_THAT(outlined->outline, testing::SizeIs(8));
    // At 400 units the 60 pixels of the texture are drawn on 200 and at 130 on 65, so it is
    // enlarged in both. At 20 units it shrinks to 10 pixels, and the outline is not used even
    // though the sprite is turned.
    for (const auto& [turn, size, within] : {std::tuple{0.0f, 400.0f, false},
                                             {30.0f, 400.0f, true},
                                             {-100.0f, 130.0f, true},
                                             {30.0f, 20.0f, false}}) {
        SCOPED_TRACE(fmt::format("turned {} at {}", turn, size));
        image.transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
        image.transform().SetSize(Vec2(size));
        image.sprite = plain;
        const Bitmap whole = Rendering::Capture();
        // Read before the next capture, which replaces the count.
        const double wholeFill = Rendering::PixelsFilled();
        image.sprite = outlined;
        // The fan's triangles interpolate the texture's coordinates from other corners, which may round a
        // channel differently by a level or two.
        EXPECT_LE(support::LargestDifference(Rendering::Capture(), whole), 2);
        const double sprite = size * size / 4;
        // The sprite covers size * size / 4 pixels, 40,000 at 400 units, of which the outline
        // saves 0.32, about 12,800. The same share is expected at 130 units, within 2 percent of
        // the sprite.
        EXPECT_NEAR(Rendering::PixelsFilled(), wholeFill - (within ? 0.32 * sprite : 0.0), 0.02 * sprite);
    }
}

TEST_F(Drawing, BadDataIsRefusedOrReported) {
    EXPECT_EQ(Ui("{Image: {sprite: shop/absent}}").GetComponent<Image>()->sprite, nullptr);
    // The object is still made, with no sprite, and the problem names the file and line of its
    // template.
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("test.yaml:1: unknown sprite \"shop/absent\"")));
    EXPECT_NE(FindSprite("quarters.png"), nullptr);
    EXPECT_EQ(Texture::FromEncoded("not a picture"), nullptr);
    EXPECT_FALSE(Bitmap::Decode(AsJpeg(Bitmap::Blank(8, 8)).substr(0, 100)));
    EXPECT_THROW(Font("junk", "not a font"), DataError);

    std::string payload = SpriteAtlas::Encode(SampleSheet());
    // Cuts the data at each length short of the whole, so a missing end must be noticed wherever
    // it falls.
    for (size_t length = 0; length < payload.size(); ++length) {
        EXPECT_THROW(SpriteAtlas::Decode(payload.substr(0, length)), DataError) << length;
    }
    AtlasSheet outlined = SampleSheet();
    EXPECT_EQ(SpriteAtlas::Decode(SpriteAtlas::Encode(outlined))->GetSprite("disc")->outline, Octagon());
    // Two outlines that must be refused: two points enclose no area, and the second has a point at
    // 1.5, outside the sprite.
    for (const std::vector<Vec2>& outline :
         {std::vector{Vec2(0.5f), Vec2(1.0f)}, {Vec2(0.5f), Vec2(1.0f), Vec2(1.5f, 0.0f)}}) {
        outlined.entries.back().outline = outline;
        EXPECT_THROW(SpriteAtlas::Decode(SpriteAtlas::Encode(outlined)), DataError);
    }

    // Spoils a byte near the end. The atlas still opens and gives its sprite; the damage shows
    // when the page is decoded.
    payload[payload.size() - 20] ^= 0x55;
    auto& image = *Ui("{size: 100, Image: {}}").GetComponent<Image>();
    // The fault may be met during the preparation or only by the drawing. Either way nothing is
    // painted and a problem is reported.
    for (const bool prepared : {true, false}) {
        image.sprite = SpriteAtlas::Decode(payload)->GetSprite("frame");
        if (prepared) image.sprite->texture->Prepare();
        ExpectPixels({{{0, 0}, kBlack}});
        EXPECT_THAT(Problems::All().back(), HasSubstr("cannot be decoded"));
    }
}

TEST(Pictures, APngOfASideBeyondTheLargestIsRefusedBeforeDecoding) {
    EXPECT_TRUE(Bitmap::Decode(Bitmap::Blank(Bitmap::kMaxSide, 1).EncodePng()));
    // One pixel more than the largest side is refused, in width here and in height in the next
    // check.
    EXPECT_FALSE(Bitmap::Decode(Bitmap::Blank(Bitmap::kMaxSide + 1, 1).EncodePng()));
    EXPECT_FALSE(Bitmap::Decode(Bitmap::Blank(1, Bitmap::kMaxSide + 1).EncodePng()));
}

}  // namespace
}  // namespace engine
