/// A line of notes for one instrument. docs/sound.md explains the notation.
#pragma once

#include <vector>

#include "content/sounds/Instrument.h"
#include "content/sounds/Signal.h"

namespace content::sounds {

struct Track {
    engine::Value instrument;  ///< Its name.
    engine::Value notes;
    float at = 0.0f;    ///< Seconds before the first step.
    float step = 0.1f;  ///< Seconds from one word of `notes` to the next.
    int repeat = 1;
    float gain = 1.0f;
    float fade = 1.0f;  ///< The share of `gain` that is left at the last note; above 1 it swells.
    float pan = 0.0f;
    // The most by which chance moves each note.
    float spread = 0.0f;  ///< Its pan.
    float loose = 0.0f;   ///< Its start, in seconds, and only ever later.
    float detune = 0.0f;  ///< Its pitch, in semitones.
    float uneven = 0.0f;  ///< Its gain, as a share, and only ever down.

    void Bind(engine::Fields& fields);
    /// Throws `DataError` for a word that is no note.
    void Perform(const Instrument& player, engine::Random& random, Signal& mix) const;
};

}  // namespace content::sounds
