/// Lets templates name the controls, the layouts and the collider.
#pragma once

namespace engine {

void RegisterControlComponents();

}  // namespace engine
