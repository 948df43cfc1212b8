/*
 * Puts the controls, the layouts and the 2D box collider into the component registry, each under a
 * string that matches its class name.
 */
#include "engine/ui/Controls.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterControlComponents() {
    ComponentRegistry::Add<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Add<Button>("Button");
    ComponentRegistry::Add<ContentSizeFitter>("ContentSizeFitter");
    // The strings are the keys that templates use, so renaming a class must leave its key alone.
    // The Layout base has no key: its Rebuild is pure virtual, so it cannot be created.
    ComponentRegistry::Add<GridLayout>("GridLayout");
    ComponentRegistry::Add<HorizontalLayout>("HorizontalLayout");
    ComponentRegistry::Add<IgnoreLayout>("IgnoreLayout");
    ComponentRegistry::Add<InputField>("InputField");
    ComponentRegistry::Add<PointerClickTrigger>("PointerClickTrigger");
    ComponentRegistry::Add<ScrollView>("ScrollView");
    ComponentRegistry::Add<Toggle>("Toggle");
    ComponentRegistry::Add<VerticalLayout>("VerticalLayout");
}

}  // namespace engine
