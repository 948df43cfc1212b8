/// Counts a label from one number to another, frame by frame, and stops by itself at the end.
#pragma once

#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class NumberRollAnimation final : public Object {
public:
    NumberRollAnimation(Text& label, int start, int end, float duration);

    void Dispose() { EndLifetime(); }

private:
    float mElapsed = 0.0f;
};

}  // namespace Corvane::UI
