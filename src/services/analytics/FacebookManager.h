/// Starts the social service, activates the app at start and on every resume, and sends app events,
/// keeping those that come before the service is ready.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/core/MonoSingleton.h"

namespace Corvane {

class FacebookManager final : public MonoSingleton<FacebookManager> {
public:
    struct FacebookEventData {
        std::string eventKey;
        float valueToSum = 0.0f;
        Value::Map param;
    };

    void Init() override;
    /// Does nothing until the service is ready.
    void ActivateFacebook();

    void FBLogEvent(const std::string& eventKey, float valueToSum = 0.0f, const Value::Map& param = {});
    /// Dropped when the service is not ready.
    void FBLogPurchase(float cost, const Value::Map& param = {});
    void SendSaveFacebookEvent();

protected:
    void OnApplicationPause(bool pauseStatus) override;

private:
    std::vector<FacebookEventData> saveEventData;
};

}  // namespace Corvane
