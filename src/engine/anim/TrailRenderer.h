/// A soft-edged ribbon along the way its object has just come.
#pragma once

#include <deque>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/EffectRenderer.h"

namespace engine {

class TrailRenderer : public EffectRenderer {
public:
    // Drawn fields, as painting reads them all, so that a change counts even while the trail stands still.
    Drawn<float> time = 0.3f;  ///< Seconds that each part of the ribbon lasts.
    Drawn<float> width = 30.0f;
    // From the head (0) to the tail (1). The ribbon also fades out towards its tail.
    Drawn<Curve> widthOverLength = Curve::Constant(1.0f);
    Drawn<std::vector<Color>> colorOverLength;

    void Bind(Fields& fields) override;
    void Paint(Painter& painter) const override;

    /// Also happens when the object is switched off or jumps.
    void Clear();
    size_t PointCount() const { return mPoints.size(); }

protected:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vec2 position;  // World space.
        float age = 0.0f;
    };

    bool Shows() const { return mPoints.size() >= 2; }

    std::deque<Point> mPoints;  // Newest first.
};

}  // namespace engine
