/*
 * Applies the configured drawing order once, in `Start`; later changes to the fields have no
 * effect by themselves.
 */
#include "framework/ui/UIDepthSetting.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {

void UIDepthSetting::Bind(Fields& fields) {
    fields(FIELD(order));
    fields(FIELD(isUI));
    fields(FIELD(sortingLayerName));
}

void UIDepthSetting::Start() {
    using namespace CorvaneAPIExtension;
    // A canvas takes both layer and order; renderers get the order alone, and `sortingLayerName`
    // is unused for them.
    if (isUI) {
        SetLayer(GetComponentExt<Canvas>(object()), sortingLayerName, order);
        return;
    }
    for (Renderer* renderer : object().GetComponentsInChildren<Renderer>()) renderer->sortingOrder = order;
}

}  // namespace Corvane::UI
