/// Tells a listener when the internet comes or goes.
#pragma once

#include "engine/scene/Component.h"

namespace brevan {

enum class NetworkReachability { NotReachable, CarrierData, LocalAreaNetwork };

class INetworkMonitorListener {
public:
    // Called from the monitor's `Update` with the new state.
    virtual void OnReachablityChanged(NetworkReachability reachability) = 0;

protected:
    // Not public, so an implementer cannot be deleted through this interface.
    ~INetworkMonitorListener() = default;
};

class NetworkMonitor final : public engine::Component {
public:
    // Not owned. While it is null, changes are still recorded but go unreported.
    INetworkMonitorListener* listener = nullptr;
    float sampleTime = 0.5f;  ///< Seconds between checks.

    void Bind(engine::Fields& fields) override;

    void Restart();
    // The last state is kept, so a change that outlasts the pause is reported after `Restart`.
    void Stop() { mStarted = false; }

private:
    void Start() override;
    void Update() override;

    NetworkReachability mReachability = NetworkReachability::NotReachable;
    double mCheckTime = 0.0;
    bool mStarted = false;
};

}  // namespace brevan
