/// Adds up the start-up's progress for the loading page.
#pragma once

#include "engine/mvc/Mediator.h"
#include "framework/startup/LoadingPage.h"

namespace TileGame::Scripts {

class LoadingPageMediator final : public ViewMediator<LoadingPage> {
public:
    static constexpr const char* NAME = "LoadingPageMediator";

    explicit LoadingPageMediator(LoadingPage& page);
    void OnRegister() override;

private:
    float mCurProgressVal = 0.0f;
};

}  // namespace TileGame::Scripts
