/// How long an animation takes and how it eases, as set in a template:
/// `{duration: 0.3, curve: OutBack}`.
#pragma once

#include "engine/anim/Curve.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Fields;
}

namespace Corvane {

struct AnimationParam {
    Curve AnimationCurve;
    float Duration = 0.0f;

    void Bind(Fields& fields);
};

/// With a curve for each axis: `{duration: 1, curveX: Linear, curveY: OutQuad}`.
struct AnimationParamXY {
    Curve AnimationCurveX;
    Curve AnimationCurveY;
    float Duration = 0.0f;

    void Bind(Fields& fields);
};

}  // namespace Corvane
