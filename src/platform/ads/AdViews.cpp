/*
 * Builds the placeholder views: the full-screen ad card and the banner strip. Both stand on an
 * overlay canvas that outlives scene changes, and small helpers add images, fills and labels to a
 * parent. `AdCard::Create` leaves the `close` and `area` buttons for the stage to subscribe to.
 * `ShowProgress` later moves the bar and rewrites the status line that `BuildPanel` made.
 */
#include "platform/ads/AdViews.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

using namespace engine;

// Red is not masked, so the value has to fit in 24 bits. 0x17705A gives 23, 112 and 90 of 255.
constexpr Color Rgb(unsigned hex) {
    return {(hex >> 16) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f};
}

constexpr Color kNight = Rgb(0x072E27);
constexpr Color kDeepJade = Rgb(0x17705A);
constexpr Color kInk = Rgb(0x4A2F1B);
constexpr Color kSoftInk = Rgb(0x8A6A3C);
constexpr Color kJadeInk = Rgb(0x0F7652);
constexpr Color kIvory = Rgb(0xFFFEF8);
constexpr Color kGold = Rgb(0xFBC63F);

constexpr int kBannerOrder = 20'000;
// One above the banner, so that a card covers it.
constexpr int kCardOrder = 20'001;

/// A canvas over the whole screen, at least as wide and as high as the reference screen.
SceneObject& CreateOverlay(std::string name, int sortingOrder) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.layer = kUILayer;
    root.KeepAcrossScenes();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingLayer = SortingLayer::UIMax;
    canvas.sortingOrder = sortingOrder;

    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    const auto fit = [&scaler] {
        const Vec2 ratio = Application::Instance().ScreenSize() / scaler.ReferenceResolution();
        // Follows the smaller of the two ratios. At 0.5 across and 0.8 up the width is matched,
        // and the canvas is as wide as the reference and 1.6 times as high.
        scaler.SetMatchWidthOrHeight(ratio.x < ratio.y ? 0.0f : 1.0f);
    };
    Application::Instance().onScreenResized.Subscribe(scaler, fit);
    // The event tells of later changes only; the present size needs a call of its own.
    fit();
    return root;
}

template <class T>
T& Add(Transform& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& object = SceneObject::Create(std::move(name), &parent);
    object.transform().SetAnchoredPosition(position);
    object.transform().SetSizeDelta(size);
    return object.AddComponent<T>();
}

Image& AddImage(Transform& parent, std::string_view sprite, Vec2 position, Vec2 size) {
    Image& image = Add<Image>(parent, std::string(sprite), position, size);
    image.sprite = FindSprite(sprite);
    return image;
}

/// A colour over a part of the parent, given as fractions of it.
Image& AddFill(Transform& parent, std::string name, Color color, Vec2 anchorMin, Vec2 anchorMax) {
    // With no size of its own the image covers just the part between its anchors. Anchors that
    // meet on an axis leave it without extent there until offsets are set.
    Image& image = Add<Image>(parent, std::move(name), Vec2(0.0f), Vec2(0.0f));
    image.transform().SetAnchors(anchorMin, anchorMax);
    image.color = color;
    return image;
}

Text& AddLabel(Transform& parent, std::string text, float fontSize, Color color, Vec2 position, Vec2 size) {
    Text& label = Add<Text>(parent, "label", position, size);
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

/// The small plate that marks every placeholder as an ad.
void AddAdMark(Transform& parent, const Translator& translate, Vec2 position) {
    Transform& plate = AddImage(parent, "tex_tag_gold", position, {210, 68}).transform();
    AddLabel(plate, translate("AD_MARK"), 34, kInk, {0, 3}, {170, 50});
}

Button& MakeButton(Image& image) {
    image.raycastTarget = true;
    return image.object().AddComponent<Button>();
}

}  // namespace

AdCard& AdCard::Create(AdFormat format, Translator translate) {
    Transform& root = CreateOverlay("Ad", kCardOrder).transform();
    AdCard& card = root.object().AddComponent<AdCard>();
    // Set before `BuildPanel`, which asks for texts. The card keeps its own copy for the
    // countdown.
    card.mTranslate = std::move(translate);

    Image& backdrop = AddFill(root, "backdrop", kNight, {0, 0}, {1, 1});
    AddImage(backdrop.transform(), "tex_glow", {0, 0}, {2000, 2400}).color = kDeepJade;
    // Clear, so that pressing it darkens nothing.
    card.area = &MakeButton(AddFill(root, "area", kBlack.WithAlpha(0.0f), {0, 0}, {1, 1}));
    card.area->pressedScale = 1.0f;

    Transform& panel = AddImage(root, "tex_panel", {0, 0}, {900, 1120}).transform();
    card.BuildPanel(panel, format);
    // Centred 40 units in from the panel's top right corner, as half the panel is 450 by 560.
    card.close = &MakeButton(AddImage(panel, "tex_btn_close", {410, 520}, {124, 128}));
    return card;
}

void AdCard::BuildPanel(Transform& panel, AdFormat format) {
    // Only a rewarded card gets a bar. `mProgress` is not set on the others, so `ShowProgress` is
    // not for them.
    const bool rewarded = format == AdFormat::Rewarded;
    AddAdMark(panel, mTranslate, {0, 452});

    Transform& picture = AddImage(panel, "tex_well_dark", {0, 160}, {740, 440}).transform();
    AddImage(picture, "tex_rays", {0, 0}, {410, 410}).color = kGold.WithAlpha(0.45f);
    Transform& badge =
        AddImage(picture, rewarded ? "tex_round_blue" : "tex_round_jade", {0, 0}, {155, 160}).transform();
    AddImage(badge, rewarded ? "tex_glyph_video" : "tex_glyph_star", {0, 5}, {90, 90});

    AddLabel(panel, mTranslate("AD_PLACEHOLDER_TITLE"), 60, kInk, {0, -130}, {740, 80});
    AddLabel(panel, mTranslate("AD_PLACEHOLDER_BODY"), 40, kSoftInk, {0, -232}, {720, 120});
    if (rewarded) {
        Transform& groove = AddImage(panel, "tex_bar_track_light", {0, -350}, {640, 48}).transform();
        // Leaves a rim of 6 units of the groove on every side.
        mProgress = &AddImage(groove, "tex_bar_fill_jade", {0, 0}, {628, 36});
    } else {
        AddImage(panel, "tex_divider", {0, -345}, {560, 44});
    }
    // A rewarded card starts without words here; the first `ShowProgress` fills them in.
    mStatus =
        &AddLabel(panel, rewarded ? "" : mTranslate("AD_TAP_TO_CLOSE"), 44, kJadeInk, {0, -430}, {660, 64});
}

void AdCard::Bind(Fields& fields) {
    fields(FIELD(close));
    fields(FIELD(area));
}

void AdCard::ShowProgress(double watched, double needed) {
    // Guards the division too: with 0 seconds needed the reward counts as earned, and nothing is
    // divided by zero.
    const bool earned = watched >= needed;
    mProgress->fillAmount = earned ? 1.0f : static_cast<float>(watched / needed);
    std::string status = mTranslate(earned ? "AD_REWARD_EARNED" : "AD_REWARD_COUNTDOWN");
    constexpr std::string_view kNumber = "%n%";
    if (const size_t at = status.find(kNumber); at != std::string::npos) {
        // Rounded up, so that the count does not reach 0 early: 5 needed and 3.2 watched leave 2.
        status.replace(at, kNumber.size(), std::to_string(static_cast<int>(std::ceil(needed - watched))));
    }
    mStatus->text = std::move(status);
}

SceneObject& CreateAdBanner(const Translator& translate) {
    SceneObject& root = CreateOverlay("AdBanner", kBannerOrder);
    Transform& strip = AddFill(root.transform(), "strip", kNight, {0, 0}, {1, 0}).transform();
    // The strip's anchors meet on the bottom edge, so the offsets alone give it its height.
    strip.SetOffsets({0, 0}, {0, kBannerHeight});
    AddFill(strip, "trim", kDeepJade, {0, 1}, {1, 1}).transform().SetOffsets({0, -4}, {0, 0});
    AddAdMark(strip, translate, {-330, -4});
    AddLabel(strip, translate("AD_BANNER_PLACEHOLDER"), 42, kIvory.WithAlpha(0.8f), {125, -2}, {620, 100});
    return root;
}

}  // namespace platform
