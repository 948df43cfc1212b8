/// Where the stand-in networks show their ads: one full-screen card at a time, and the banner strip.
///
/// A card is modal from the moment it appears. It pauses the application in the next frame, and resumes
/// it only after its close has been handled on the main thread.
#pragma once

#include <optional>

#include "engine/core/Lifetime.h"
#include "platform/ads/AdTypes.h"

namespace engine {
class SceneObject;
}

namespace platform {

class AdCard;

class AdStage {
public:
    /// Hears the card's events on the main thread.
    using Report = std::function<void(AdEvent)>;

    static AdStage& Instance();

    /// The game supplies this; until then the keys themselves are shown.
    Translator translate = [](std::string_view key) { return std::string(key); };

    /// False while another ad has the screen.
    bool Present(AdFormat format, Report report);
    std::optional<AdFormat> Showing() const;

    // What the viewer can do to a card.
    /// Counts as a click, and closes an interstitial.
    void Tap();
    void Close();

    void SetBannerVisible(bool visible);
    bool BannerVisible() const;

private:
    AdStage() = default;

    void Play(double startTime, double rewardSeconds);
    void Resume();

    bool mOccupied = false;  // From a card's appearance to the resume.
    AdFormat mFormat = AdFormat::Interstitial;
    Report mReport;
    engine::Ref<AdCard> mCard;
    engine::Ref<engine::SceneObject> mBanner;
};

}  // namespace platform
