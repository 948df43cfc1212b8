/// The first thing on screen. It starts the game, and gives way to the first screen when loading is done.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class LoadingPage final : public Component {
public:
    enum class Status { Loading, Completed, Failed };

    Ref<SceneObject> canvas;
    Ref<Image> bg;
    Ref<Transform> spinner;
    Ref<SceneObject> failurePanel;
    Ref<Text> failureText;

    void Bind(Fields& fields) override;

    Status GetStatus() const { return mStatus; }
    /// Raises the progress, which never goes down. At 1 the page completes on its next frame.
    void UpdateProgressValue(float value) { mFinalProgressVal = std::max(mFinalProgressVal, value); }
    /// Stops loading for good: tells the player in plain words, and the log why.
    void ShowFailure(const std::string& reason);
    void HideCanvas();
    void HandleBgScale();

private:
    void Start() override;
    void Update() override;

    float mFinalProgressVal = 0.0f;
    Status mStatus = Status::Loading;
    /// By `SystemLanguage`. The page carries its own, since the tables may be what failed to load.
    std::vector<std::string> mFailureMessages;
};

}  // namespace TileGame::Scripts
