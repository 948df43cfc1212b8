/*
 * Tries ad units one at a time, in list order, through the handlers that Start builds. `mIndex`
 * marks the current unit; a Load stays on it and LoadNext moves past it. After the last unit the
 * round begins again, with a delay taken from `mRetryAttempt`.
 */
#include "services/ads/waterfall/Waterfall.h"

#include <algorithm>

#include "engine/reactive/Timers.h"
#include "services/ads/AdsAdapter.h"

namespace Corvane {

Waterfall::Waterfall(std::vector<Unit> units, LogLoad logLoad)
    : mUnits(std::move(units)), mLogLoad(std::move(logLoad)) {}

void Waterfall::Start(const MakeHandler& makeHandler) {
    for (const Unit& unit : mUnits) mHandlers[unit.id] = makeHandler(unit.id);
    Load();
}

void Waterfall::Load() {
    // Before Start, or with an empty list, there is no handler to use and no unit to index.
    if (mHandlers.empty()) return;
    const std::string& unitId = mUnits[mIndex].id;
    if (mLogLoad) mLogLoad(unitId);
    HandlerOf(unitId)->LoadAd();
}

void Waterfall::LoadNext() {
    if (++mIndex < mUnits.size()) {
        Load();
        return;
    }
    // With three units, a failure at index 2 makes it 3, so it returns to 0 and one more failed
    // round is counted.
    mIndex = 0;
    Timers::After(*this, RetryDelay(++mRetryAttempt), [this] { Load(); });
}

void Waterfall::Reload() {
    Rewind();
    Load();
}

void Waterfall::Rewind() {
    mIndex = 0;
    mRetryAttempt = 0;
}

std::optional<float> Waterfall::FloorOf(const std::string& unitId) const {
    const auto unit = std::ranges::find(mUnits, unitId, &Unit::id);
    return unit != mUnits.end() ? std::optional(unit->floor) : std::nullopt;
}

BridgedAd* Waterfall::HandlerOf(const std::string& unitId) const {
    const auto handler = mHandlers.find(unitId);
    return handler != mHandlers.end() ? handler->second.get() : nullptr;
}

}  // namespace Corvane
