/*
 * Works out both shifts once in `Start`, then moves the panel by the one for its type. Screens
 * without a notch and `MAIN` panels stay put.
 */
#include "framework/ui/PanelAdapterBase.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "services/device/BasePlatform.h"

namespace Corvane::UI {

void ReadField(const Value& value, PanelType& out) {
    out = static_cast<PanelType>(ReadChoice(value, {"TITLE", "MAIN", "BOTTOM"}));
}

void PanelAdapterBase::Bind(Fields& fields) {
    fields(FIELD(panelType));
}

void PanelAdapterBase::Start() {
    constexpr int kNotchHeight = 70;
    const Ref<Camera> camera = Camera::Main();
    const float barShare =
        BasePlatform::Instance().GetBottomNaviHeight() / Application::Instance().ScreenSize().y;
    titleMoveDownHeight = kNotchHeight;
    // The orthographic size is half the view's height, hence the doubling: a share of 0.05 and a
    // size of 640 give 64.
    bottomMoveUpHeight = static_cast<int>(barShare * camera->OrthographicSize() * 2.0f);
    RunScreenAdaptation();
}

void PanelAdapterBase::RunScreenAdaptation() {
    if (!BasePlatform::Instance().IsNotchScreen()) return;
    if (panelType == PanelType::MAIN) return;
    const int rise = panelType == PanelType::TITLE ? -titleMoveDownHeight : bottomMoveUpHeight;
    // The shift is added to the present position, so each further run moves the panel again.
    transform().SetLocalPosition(transform().LocalPosition() + Vec3(0, rise, 0));
}

}  // namespace Corvane::UI
