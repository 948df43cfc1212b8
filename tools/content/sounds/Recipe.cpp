#include "content/sounds/Recipe.h"

#include <fmt/core.h>

#include "content/sounds/Reverb.h"
#include "content/sounds/Track.h"

namespace content::sounds {
namespace {

// In dB. Leaves room for the overshoot of MP3 and for the music underneath.
constexpr float kHighestPeak = -3.0f;
// Seconds. MP3 smears a sharp attack backwards; without this the file would open in the middle of that.
constexpr float kLeadIn = 0.005f;

struct Recipe {
    std::vector<Track> tracks;
    Reverb reverb;
    float loudness = -20.0f;
    float loop = 0.0f;  ///< The length in seconds of a sound that repeats.

    void Bind(engine::Fields& fields) {
        fields(FIELD(tracks));
        fields(FIELD(reverb));
        fields(FIELD(loudness));
        fields(FIELD(loop));
    }
};

Instrument FindInstrument(const engine::Value& name, const engine::Value& instruments) {
    const engine::Value* description = instruments.Find(name.AsString());
    if (!description) name.Fail(fmt::format("there is no instrument '{}'", name.AsString()));
    Instrument instrument;
    engine::Fields::Read(*description, instrument);
    return instrument;
}

}  // namespace

Signal Synthesise(const engine::Value& description, const engine::Value& instruments) {
    Recipe recipe;
    engine::Fields::Read(description, recipe);

    Signal signal;
    uint64_t seed = 0;
    for (const Track& track : recipe.tracks) {
        engine::Random random(++seed);
        track.Perform(FindInstrument(track.instrument, instruments), random, signal);
    }
    if (signal.Peak() == 0) description.Fail("the sound is silent");
    recipe.reverb.Apply(signal);
    if (recipe.loop > 0) {
        signal.WrapAround(FramesIn(recipe.loop));
    } else {
        signal.TrimTail();
        signal.samples.insert(signal.samples.begin(), 2 * FramesIn(kLeadIn), 0.0f);
    }

    signal.Scale(Amplitude(recipe.loudness - signal.Loudness()));
    if (const float peak = Decibels(signal.Peak()); peak > kHighestPeak) {
        description.Fail(fmt::format("it peaks at {:.1f} dB; lower its loudness", peak));
    }
    return signal;
}

}  // namespace content::sounds
