/// Moves a window's title or bottom panel clear of a notch and the navigation bar.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Value;
}

namespace Corvane::UI {

enum class PanelType { TITLE, MAIN, BOTTOM };
void ReadField(const Value& value, PanelType& out);

class PanelAdapterBase : public Component {
public:
    PanelType panelType = PanelType::MAIN;
    int titleMoveDownHeight = 0;
    int bottomMoveUpHeight = 0;

    void Bind(Fields& fields) override;
    virtual void RunScreenAdaptation();

protected:
    void Start() override;
};

}  // namespace Corvane::UI
