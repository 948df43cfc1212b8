/// The ad units of one format, each with a floor price. They are loaded one at a time from the highest
/// floor down, so the first that fills is the best on offer. After a fill the waterfall rests.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/ads/waterfall/BridgedAd.h"

namespace Corvane {

class Waterfall final : public Object {
public:
    struct Unit {
        std::string id;
        float floor = 0.0f;  ///< eCPM in US dollars.
    };
    using MakeHandler = std::function<std::unique_ptr<BridgedAd>(const std::string& unitId)>;
    using LogLoad = std::function<void(const std::string& unitId)>;

    Waterfall(std::vector<Unit> units, LogLoad logLoad);

    /// Gives every unit its handler and begins to load. Until then nothing loads.
    void Start(const MakeHandler& makeHandler);

    /// Loads the unit at the present position.
    void Load();
    /// Goes on to the next unit; after the last it waits, longer each time, and starts from the top.
    void LoadNext();
    void Reload();
    /// Goes back to the top and forgets the failed passes, without loading.
    void Rewind();

    std::optional<float> FloorOf(const std::string& unitId) const;
    BridgedAd* HandlerOf(const std::string& unitId) const;

private:
    std::vector<Unit> mUnits;
    LogLoad mLogLoad;
    std::map<std::string, std::unique_ptr<BridgedAd>> mHandlers;
    size_t mIndex = 0;
    int mRetryAttempt = 0;  // Whole passes without a fill.
};

}  // namespace Corvane
