/// A pooled coin that flies from a reward to a coin counter, trailing gold.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class FlyCoinItem final : public Component {
public:
    Ref<Canvas> canvas;
    Ref<TrailRenderer> tr;
    Ref<ParticleSystem> par1;  ///< Optional.
    Ref<Transform> body;       ///< All that is seen of the coin.

    void Bind(Fields& fields) override;

    /// Lifts the coin above every window.
    void SetDefaultSorting();
    /// Swings the coin out by `offset` and back, so that coins on one path are seen as a swarm.
    Tween Stray(Vec2 offset, float seconds);
};

}  // namespace Corvane::UI
