/// What a placeholder ad looks like. Both views draw above everything of the game's.
#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/AdTypes.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {

/// A full-screen ad. It catches every tap.
class AdCard final : public engine::Component {
public:
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> area;  ///< All of the screen but the close button.

    static AdCard& Create(AdFormat format, Translator translate);

    void Bind(engine::Fields& fields) override;

    /// For a rewarded video; the reward is earned when `watched` reaches `needed` (both seconds).
    void ShowProgress(double watched, double needed);

private:
    void BuildPanel(engine::Transform& panel, AdFormat format);

    Translator mTranslate;
    engine::Ref<engine::Text> mStatus;
    engine::Ref<engine::Image> mProgress;
};

/// The height of the banner strip at the bottom of the screen, in canvas units.
inline constexpr float kBannerHeight = 150.0f;

engine::SceneObject& CreateAdBanner(const Translator& translate);

}  // namespace platform
