/// On a screen taller than its canvas's reference resolution, shows more height instead of less width.
/// It sits beside a `CanvasScaler` and follows the window as it is resized.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class CanvasScaler;
}

namespace Corvane {

class ViewportAdjust : public Component {
public:
    bool isLoadingPage = false;

    void Bind(Fields& fields) override;

protected:
    void Awake() override;
    /// Catches the cameras that woke after this component.
    void Start() override { Adjust(); }

private:
    void Adjust() const;

    Ref<CanvasScaler> mScaler;
    float mDesignedMatch = 1.0f;
};

}  // namespace Corvane
