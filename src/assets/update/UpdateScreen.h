/// Shows the progress of the scene's `Updater`, and two helpers for laying out such a screen.
#pragma once

#include "assets/update/Updater.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace brevan {

class UpdateScreen final : public engine::Component, public IUpdater {
public:
    engine::Ref<engine::Text> version;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> buttonStart;

    void Bind(engine::Fields& fields) override;

    void OnStart() override { buttonStart->SetActive(false); }
    void OnMessage(const std::string& msg) override { progressText->text = msg; }
    void OnProgress(float progress) override { progressBar->fillAmount = progress; }
    void OnVersion(const std::string& ver) override { version->text = "APP: 4.0\nRES: " + ver; }
    void OnClear() override { buttonStart->SetActive(true); }

private:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<Updater> mUpdater;
};

/// Scales a background of the reference size until it covers its canvas.
class BackgroundAdapter final : public engine::Component {
    void Start() override;
    void Update() override;

    engine::Ref<engine::CanvasScaler> mScaler;
};

/// Rolls a scroll view's content upwards to its end.
class ScrollContent final : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scroll;
    float speed = 0.0f;  ///< Canvas units a second.

    void Bind(engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

}  // namespace brevan
