/// The place for a game-analytics service. None is connected, so every operation is empty.
#pragma once

#include <string_view>

#include "framework/core/MonoSingleton.h"

namespace Corvane {

class GameAnManager final : public MonoSingleton<GameAnManager> {
public:
    void SendAddResourceEvent(std::string_view /*currency*/, float /*amount*/, std::string_view /*itemType*/,
                              std::string_view /*itemId*/) {}
    void SendRemoveResourceEvent(std::string_view /*currency*/, float /*amount*/,
                                 std::string_view /*itemType*/, std::string_view /*itemId*/) {}
    void SendStartProgressionEvent(std::string_view /*progressionName*/) {}
    void SendCompleteProgressionEvent(std::string_view /*progressionName*/, int /*score*/) {}
    void SendFailProgressionEvent(std::string_view /*progressionName*/, int /*score*/) {}
    void SendCustomEvent(std::string_view /*eventName*/, float /*eventValue*/) {}
};

}  // namespace Corvane
