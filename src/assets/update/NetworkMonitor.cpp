/*
 * Samples whether the internet is reachable, at most once every `sampleTime` seconds, and calls
 * the listener only when a sample differs from the one before.
 */
#include "assets/update/NetworkMonitor.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace brevan {
namespace {

using namespace engine;

// Tells only connected from not connected; `CarrierData` is never returned.
NetworkReachability Reachability() {
    return Application::Instance().internetReachable ? NetworkReachability::LocalAreaNetwork
                                                     : NetworkReachability::NotReachable;
}

}  // namespace

void NetworkMonitor::Bind(Fields& fields) {
    fields(FIELD(sampleTime));
}

void NetworkMonitor::Restart() {
    mCheckTime = Time::Elapsed();
    mStarted = true;
}

void NetworkMonitor::Start() {
    // The first sample is taken silently: the listener hears of changes, not of the starting
    // state.
    mReachability = Reachability();
    Restart();
}

void NetworkMonitor::Update() {
    if (!mStarted || Time::Elapsed() - mCheckTime < sampleTime) return;
    mCheckTime = Time::Elapsed();
    const NetworkReachability before = std::exchange(mReachability, Reachability());
    if (mReachability != before && listener) listener->OnReachablityChanged(mReachability);
}

}  // namespace brevan
