/// Something that can be struck, plucked or blown: a sum of decaying sine partials and bands of noise.
/// Every time is in seconds, and a decay is the time it takes to fall by 60 dB.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace content::sounds {

struct Note {
    float hertz = 0.0f;
    float length = 0.0f;  ///< Matters only to an instrument with a `release`.
    bool bent = false;    ///< Pressed up from a whole tone below, as on a zither.
};

struct Partial {
    float ratio = 1.0f;  ///< Of the note's frequency.
    float gain = 1.0f;
    float decay = 1.0f;
};
/// Written `[ratio, gain, decay]`.
void ReadField(const engine::Value& value, Partial& out);

struct NoiseBand {
    float ratio = 1.0f;  ///< The band's centre, against the note's frequency.
    float sweep = 0.0f;  ///< Octaves a second by which the centre moves.
    float q = 1.0f;      ///< Higher is narrower.
    float gain = 1.0f;
    float attack = 0.0005f;
    float decay = 0.1f;

    void Bind(engine::Fields& fields);
};

struct Instrument {
    std::vector<Partial> partials;
    std::vector<NoiseBand> noise;
    float attack = 0.002f;
    float release = 0.0f;  ///< How long it takes to die once the note is over; 0 lets it ring.
    float glide = 0.0f;    ///< Semitones off pitch at which each note starts.
    float glideTime = 0.05f;
    float vibrato = 0.0f;  ///< Semitones; it sets in as the note goes on.

    void Bind(engine::Fields& fields);
    /// One note, in mono, for as long as it is audible.
    std::vector<float> Play(const Note& note, engine::Random& random) const;
};

}  // namespace content::sounds
