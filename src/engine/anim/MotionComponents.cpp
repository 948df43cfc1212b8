/*
 * Registers the animating components under the names that templates use, so changing a string here
 * breaks templates that still hold the old one.
 */
#include "engine/anim/MotionComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterMotionComponents() {
    ComponentRegistry::Add<Animator>("Animator");
    ComponentRegistry::Add<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Add<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Add<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
