/// Sizes a root canvas from the screen's shape and lays it over the view of its layer's camera. While
/// that camera's half-height is a 200th of the canvas's height, 100 canvas units make a world unit.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    void Bind(Fields& fields) override;

    Vec2 ReferenceResolution() const { return mReferenceResolution; }
    /// 0 keeps the reference width, 1 (the default) the reference height.
    float MatchWidthOrHeight() const { return mMatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    /// The canvas's size in its own units on the present screen.
    Vec2 CanvasSize() const;

protected:
    void Awake() override;

private:
    void Fit();

    Vec2 mReferenceResolution{1080.0f, 1920.0f};
    float mMatchWidthOrHeight = 1.0f;
};

}  // namespace engine
