/*
 * Multiplies alpha and combines flags with "and", so nested groups add up: 0.5 inside 0.5 shows
 * 0.25, and one false is enough.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

void CanvasGroup::Bind(Fields& fields) {
    fields(FIELD(alpha));
    fields(FIELD(blocksRaycasts));
    fields(FIELD(interactable));
}

void CanvasGroup::Modify(DrawState& state) const {
    if (!Enabled()) return;
    state.alpha *= Clamp01(alpha);
    state.blocksRaycasts &= blocksRaycasts;
    state.interactable &= interactable;
}

}  // namespace engine
