/// Sends a wave through the label on its object: one character after another bounces, over and over.
#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Routine.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class TextMove final : public Component {
public:
    float interval = 0.25f;  ///< Between the starts of two bounces.
    float moveTime = 0.5f;   ///< Of one bounce.
    Vec2 moveOffset{0.0f, 12.0f};

    void Bind(Fields& fields) override;

    /// Replaces a wave that is under way. It lasts until the object is switched off.
    void StartMove();

protected:
    void OnDisable() override { Stop(); }

private:
    void Stop();
    Routine Move();
    Routine UpdatePosition(int index);
    Text& Label() const;

    Scope mWave;
};

}  // namespace Corvane::UI
