/// Makes the components that animate known to templates.
#pragma once

namespace engine {

/// Animator, ParticleSystem, TrailRenderer and SkeletonGraphic.
void RegisterMotionComponents();

}  // namespace engine
