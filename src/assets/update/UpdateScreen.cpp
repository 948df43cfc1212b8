/*
 * Ties the screen to the scene's `Updater`: `Start` registers the screen as its listener and lets
 * the button begin the update. The two helpers below work on their own, once a frame.
 */
#include "assets/update/UpdateScreen.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace brevan {

using namespace engine;

void UpdateScreen::Bind(Fields& fields) {
    fields(FIELD(version));
    fields(FIELD(progressBar));
    fields(FIELD(progressText));
    fields(FIELD(buttonStart));
}

void UpdateScreen::Start() {
    version->text = "APP: 4.0\nRES：1";
    mUpdater = Scene::Instance().FindComponent<Updater>();
    mUpdater->listener = this;
    buttonStart->onClick.Subscribe(*this, [this] { mUpdater->StartUpdate(); });
}

void UpdateScreen::OnDestroy() {
    // Another listener may have taken the place since; only this one is withdrawn.
    if (mUpdater && mUpdater->listener == this) mUpdater->listener = nullptr;
}

void BackgroundAdapter::Start() {
    mScaler = object().GetComponentInParent<CanvasScaler>();
}

void BackgroundAdapter::Update() {
    if (!mScaler) return;
    const Vec2 ratio = mScaler->transform().Size() / mScaler->ReferenceResolution();
    // The larger ratio covers both sides: a 1920x1080 canvas over a 1280x960 reference gives 1.5
    // and 1.125, so 1.5 is used.
    transform().SetLocalScale(std::max(ratio.x, ratio.y));
}

void ScrollContent::Bind(Fields& fields) {
    fields(FIELD(scroll));
    fields(FIELD(speed));
}

void ScrollContent::LateUpdate() {
    const float range = scroll->Range().y;
    const float position = scroll->VerticalNormalizedPosition();
    // Dividing by the range turns units into a fraction: speed 50 over a range of 1000 moves 0.05
    // a second. The test also keeps a zero range out of the division.
    if (range > 0.0f && position > 0.0f)
        scroll->SetVerticalNormalizedPosition(position - speed * Time::Delta() / range);
}

}  // namespace brevan
