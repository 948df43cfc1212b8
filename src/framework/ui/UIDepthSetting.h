/// Gives a part of a window a place of its own in the drawing order.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class UIDepthSetting final : public Component {
public:
    int order = 0;
    bool isUI = true;  ///< False sorts the renderers below it, not a canvas.
    std::string sortingLayerName = "Default";

    void Bind(Fields& fields) override;

private:
    void Start() override;
};

}  // namespace Corvane::UI
