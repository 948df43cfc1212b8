/// The room in which a sound is played.
#pragma once

#include "content/sounds/Signal.h"
#include "engine/scene/Fields.h"

namespace content::sounds {

struct Reverb {
    float mix = 0.0f;    ///< The level of the echoes; 0 is dry.
    float decay = 1.0f;  ///< Seconds until they have fallen by 60 dB.

    void Bind(engine::Fields& fields);
    /// Adds the echoes, lengthening the signal to hold them.
    void Apply(Signal& signal) const;
};

}  // namespace content::sounds
