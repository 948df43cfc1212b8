/*
 * Renders one note into mono samples by adding up decaying sines and filtered noise. Play sizes
 * the buffer by the part that rings longest, works out one pitch curve that all partials share,
 * adds the partials and then the noise, and last shapes the start and end of the sum. The noise
 * draws from the caller's random generator once per frame and band, so a change in a band's length
 * or in the order of bands also changes every later draw.
 */
#include "content/sounds/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/Signal.h"

namespace content::sounds {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFrameTime = 1.0f / kSampleRate;
constexpr float kHighestHertz = 15000.0f;
constexpr float kRingOut = 1.35f;  // Decays after which a sound is at -81 dB and can be cut unheard.
constexpr float kBendSemitones = -2.0f, kBendTime = 0.13f;
constexpr float kVibratoHertz = 5.0f, kVibratoOnset = 0.7f;

/// From 0 to 1 as `progress` goes from 0 to 1, without corners.
float Rise(float progress) {
    return progress >= 1.0f ? 1.0f : 0.5f - 0.5f * std::cos(kPi * std::max(progress, 0.0f));
}

float TimeOf(size_t frame) {
    return static_cast<float>(frame) * kFrameTime;
}

/// The factor by which a level falls in one frame.
double FallPerFrame(float decay) {
    // 0.001 is -60 dB, spread evenly over the frames of one decay. A decay of 1 s gives about
    // 0.999843, which multiplied up 44100 times is 0.001.
    return std::pow(0.001, kFrameTime / decay);
}

/// The cycles that the fundamental has run through by each frame.
std::vector<double> Cycles(const Instrument& instrument, const Note& note, size_t frames) {
    // Cycles are summed frame by frame because the pitch moves: multiplying the current frequency
    // by the time would make the phase jump whenever the frequency changed. The first frame stays
    // at 0, so every partial starts at a zero crossing.
    std::vector<double> cycles(frames);
    for (size_t i = 1; i < frames; ++i) {
        const float time = TimeOf(i);
        float semitones = instrument.glide * (1.0f - Rise(time / instrument.glideTime));
        // The offset of half holds the note two semitones down for the first 0.065 s; it then
        // climbs and is on pitch at 0.195 s.
        if (note.bent) semitones += kBendSemitones * (1.0f - Rise(time / kBendTime - 0.5f));
        semitones +=
            instrument.vibrato * Rise(time / kVibratoOnset) * std::sin(2 * kPi * kVibratoHertz * time);
        cycles[i] = cycles[i - 1] + note.hertz * std::exp2(semitones / 12) * kFrameTime;
    }
    return cycles;
}

void AddPartial(std::vector<float>& sound, const Partial& partial, const std::vector<double>& cycles) {
    // The buffer may be shorter than this partial's own ringing, since a release can cut the note
    // early.
    const size_t frames = std::min(sound.size(), FramesIn(partial.decay * kRingOut));
    const double fall = FallPerFrame(partial.decay);
    double level = partial.gain;
    for (size_t i = 0; i < frames; ++i, level *= fall) {
        const double turns = cycles[i] * partial.ratio;
        // Whole turns are dropped while still in double precision, as a float would lose the phase
        // late in a long note. 1234.25 turns become 0.25, where the sine is 1.
        const auto phase = static_cast<float>(turns - static_cast<double>(static_cast<int64_t>(turns)));
        sound[i] += static_cast<float>(level) * std::sin(2 * kPi * phase);
    }
}

/// White noise through a state-variable band-pass filter, which stays stable while it sweeps.
void AddNoise(std::vector<float>& sound, const NoiseBand& band, float hertz, engine::Random& random) {
    const size_t frames = std::min(sound.size(), FramesIn(band.attack + band.decay * kRingOut));
    const auto fall = static_cast<float>(FallPerFrame(band.decay));
    float level = band.gain, bandState = 0.0f, lowState = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float time = TimeOf(i);
        // The cap keeps the centre well below half the sample rate, 22050 Hz, where the tangent in
        // the next step would run off to infinity.
        const float centre = std::min(hertz * band.ratio * std::exp2(band.sweep * time), kHighestHertz);
        const float g = std::tan(kPi * centre * kFrameTime);
        const float passed =
            (bandState + g * (random.Range(-1.0f, 1.0f) - lowState)) / (1 + g * (g + 1 / band.q));
        // Both states are updated from `passed`, which has to be computed from their old values
        // first.
        bandState = 2 * passed - bandState;
        lowState += 2 * g * passed;
        if (time > band.attack) level *= fall;
        // A narrow or low band passes little of the noise; dividing that out makes `gain` a level.
        sound[i] += passed / std::sqrt(g * band.q) * level * Rise(time / band.attack);
    }
}

// A partial with a decay of 1 s rings for 1.35 s. With a release of 0.1 s and a note of 0.2 s the
// sound ends at 0.3 s instead; without a release the note's length has no effect.
float RingTime(const Instrument& instrument, const Note& note) {
    float time = 0.0f;
    for (const Partial& partial : instrument.partials) time = std::max(time, partial.decay * kRingOut);
    for (const NoiseBand& band : instrument.noise) time = std::max(time, band.attack + band.decay * kRingOut);
    return instrument.release > 0 ? std::min(time, note.length + instrument.release) : time;
}

}  // namespace

void ReadField(const engine::Value& value, Partial& out) {
    const engine::Value::List& numbers = value.AsList();
    if (numbers.size() != 3) value.Fail("a partial is [ratio, gain, decay]");
    out = {numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat()};
}

void NoiseBand::Bind(engine::Fields& fields) {
    fields(FIELD(ratio));
    fields(FIELD(sweep));
    fields(FIELD(q));
    fields(FIELD(gain));
    fields(FIELD(attack));
    fields(FIELD(decay));
}

void Instrument::Bind(engine::Fields& fields) {
    fields(FIELD(partials));
    fields(FIELD(noise));
    fields(FIELD(attack));
    fields(FIELD(release));
    fields(FIELD(glide));
    fields(FIELD(glideTime));
    fields(FIELD(vibrato));
}

std::vector<float> Instrument::Play(const Note& note, engine::Random& random) const {
    std::vector<float> sound(FramesIn(RingTime(*this, note)));
    const std::vector<double> cycles = Cycles(*this, note, sound.size());
    for (const Partial& partial : partials) {
        // Partials too close to half the sample rate are left out, since beyond it they would fold
        // back as false tones. At 440 Hz a ratio of 34 is played and one of 35 is not.
        if (note.hertz * partial.ratio < kHighestHertz) AddPartial(sound, partial, cycles);
    }
    for (const NoiseBand& band : noise) AddNoise(sound, band, note.hertz, random);
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] *= Rise(TimeOf(i) / attack);
        // Before the note is over the argument is negative, which Rise treats as 0, so the level
        // stays untouched until then.
        if (release > 0) sound[i] *= 1.0f - Rise((TimeOf(i) - note.length) / release);
    }
    return sound;
}

}  // namespace content::sounds
