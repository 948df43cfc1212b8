/*
 * Ties the template keys of both animation parameter types to their fields; the two-axis type
 * shares one duration.
 */
#include "framework/display/AnimationParam.h"

#include "engine/scene/Fields.h"

namespace Corvane {

void AnimationParam::Bind(Fields& fields) {
    fields("curve", AnimationCurve);
    fields("duration", Duration);
}

void AnimationParamXY::Bind(Fields& fields) {
    fields("curveX", AnimationCurveX);
    fields("curveY", AnimationCurveY);
    fields("duration", Duration);
}

}  // namespace Corvane
