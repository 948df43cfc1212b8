/// One ad unit of a stand-in network. It loads and shows as `standIns.<network>` in the settings says,
/// and notes each "load" and "show" in the network's journal.
#pragma once

#include <memory>

#include "platform/ads/AdTypes.h"
#include "platform/sdk/Script.h"

namespace platform {

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    /// Runs on the SDK thread. The revenue is US dollars for one impression.
    using Listener = std::function<void(AdEvent, double revenue)>;

    /// The unit fills only when the network's eCPM for the format reaches `floor`.
    AdUnit(std::string_view network, AdFormat format, std::string id, double floor = 0.0);

    void SetListener(Listener listener) { mListener = std::move(listener); }

    void Load();
    bool IsReady() const;
    /// Uses up the loaded ad, whether or not it appears.
    void Show();

    /// Hands an event to the listener.
    void Report(AdEvent event) const;

private:
    double Ecpm() const;
    void Note(std::string call) const;

    Script mScript;
    AdFormat mFormat;
    std::string mId;
    double mFloor;
    Listener mListener;
    bool mLoaded = false;
};

/// Notes a "start", and after the network's start delay tells the SDK thread whether it succeeded.
void StartAdNetwork(std::string_view network, std::function<void(bool started)> answer);

}  // namespace platform
