/// A progress bar whose texture keeps scrolling.
#pragma once

#include "engine/ui/RawImage.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class AnimatedProgressbar final : public Component {
public:
    void Bind(Fields& fields) override;

    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);

private:
    void Awake() override { SetFillAmount(mFillAmount); }
    void Update() override;

    Ref<RawImage> mBarUI;
    float mSpeed = 0.0f;  // Texture widths a frame.
    float mFillAmount = 0.0f;
    float mInitUvRectWidth = 0.0f;
    bool mIsInit = false;
};

}  // namespace Corvane::UI
