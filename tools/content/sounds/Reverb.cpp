#include "content/sounds/Reverb.h"

#include <array>
#include <cmath>

namespace content::sounds {
namespace {

// Delays in frames; primes, so that echoes never pile up on one another.
constexpr std::array<size_t, 4> kDiffuserDelays = {149, 211, 379, 547};
constexpr std::array<size_t, 8> kEchoDelays = {1201, 1487, 1733, 2081, 2423, 2749, 3169, 3581};
constexpr float kDiffusion = 0.62f;
constexpr float kBrightness = 0.6f;  // Below 1, the treble dies sooner than the rest.
constexpr float kRingOut = 1.2f;     // Decays.

class Delay {
public:
    explicit Delay(size_t frames) : mLine(frames) {}

    float Oldest() const { return mLine[mNext]; }
    void Push(float sample) {
        mLine[mNext] = sample;
        if (++mNext == mLine.size()) mNext = 0;
    }
    /// As an all-pass filter: smears a sharp attack without colouring it.
    float Diffuse(float sample) {
        const float delayed = Oldest(), fed = sample + kDiffusion * delayed;
        Push(fed);
        return delayed - kDiffusion * fed;
    }

private:
    std::vector<float> mLine;
    size_t mNext = 0;
};

struct Echo {
    Delay delay;
    float feedback;
    float heard = 0.0f;
};

}  // namespace

void Reverb::Bind(engine::Fields& fields) {
    fields(FIELD(mix));
    fields(FIELD(decay));
}

// A feedback delay network whose lines are stirred together by a Householder reflection.
void Reverb::Apply(Signal& signal) const {
    if (mix <= 0) return;
    std::vector<Delay> diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end());
    std::vector<Echo> echoes;
    echoes.reserve(kEchoDelays.size());
    for (size_t frames : kEchoDelays) {
        echoes.push_back(
            {Delay(frames), std::pow(0.001f, static_cast<float>(frames) / (decay * kSampleRate))});
    }
    const float share = 2.0f / static_cast<float>(echoes.size());

    signal.samples.resize(signal.samples.size() + 2 * FramesIn(decay * kRingOut));
    for (size_t i = 0; i < signal.samples.size(); i += 2) {
        float input = (signal.samples[i] + signal.samples[i + 1]) / 2;
        for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);
        float sum = 0.0f;
        for (Echo& echo : echoes) {
            echo.heard += kBrightness * (echo.delay.Oldest() * echo.feedback - echo.heard);
            sum += echo.heard;
        }
        for (size_t line = 0; line < echoes.size(); ++line) {
            Echo& echo = echoes[line];
            echo.delay.Push(input + echo.heard - share * sum);
            signal.samples[i + line % 2] += (line % 4 < 2 ? mix : -mix) * echo.heard / 2;
        }
    }
}

}  // namespace content::sounds
