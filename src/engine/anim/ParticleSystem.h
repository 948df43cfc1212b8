/// Emits, moves and draws small sprites. docs/motion.md explains the fields.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/EffectRenderer.h"

namespace engine {

/// A number drawn anew for each particle: `[min, max]`, or one number.
struct RandomRange {
    float min = 0.0f;
    float max = 0.0f;

    float Pick() const;
};
void ReadField(const Value& value, RandomRange& out);

/// Inside an ellipse or a rectangle, or on its outline.
enum class EmitterShape { Disc, Ring, Box, Frame };
void ReadField(const Value& value, EmitterShape& out);

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;

    void Bind(Fields& fields);
};

struct Particle {
    Vec2 position{0.0f};
    Vec2 velocity{0.0f};
    float size = 0.0f;  ///< Width, before `sizeOverLife`.
    float rotation = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
    float phase = 0.0f;  ///< Radians; keeps particles from swaying and tumbling in step.
    float tumble = 0.0f;
    Color startColor;
    size_t sprite = 0;
    Affine birthSpace;  ///< Where the emitter stood, for systems in world space.
};

class ParticleSystem : public EffectRenderer {
public:
    // When particles are born.
    bool playOnAwake = true;  ///< Plays whenever it is switched on.
    bool loop = false;
    bool prewarm = false;  ///< Starts as if it had been looping for a while.
    float delay = 0.0f;
    float duration = 1.0f;
    float rate = 0.0f;              ///< A second.
    float rateOverDistance = 0.0f;  ///< For each world unit that the emitter moves.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 300;

    // How they start.
    // Those read while the particles are painted are drawn fields, so that a change counts even while the
    // system is paused and nothing else moves.
    Drawn<std::vector<SpritePtr>> sprites;  ///< Each takes one at random, as with `colors`.
    std::vector<Color> colors;
    EmitterShape shape = EmitterShape::Disc;
    Vec2 area{0.0f};
    std::optional<RandomRange> direction;  ///< Degrees from the x axis; none means outwards.
    RandomRange lifetime{1.0f, 1.0f};
    RandomRange speed;
    RandomRange size{32.0f, 32.0f};
    RandomRange rotation;
    RandomRange spin;    ///< Degrees a second.
    RandomRange tumble;  ///< Flips a second, as of a falling leaf.

    // How they live.
    Drawn<bool> worldSpace = false;  ///< They stay behind when the emitter moves.
    Drawn<bool> alignToVelocity = false;
    Vec2 gravity{0.0f};
    float drag = 0.0f;         ///< Speed decays by e to the minus this, each second.
    Drawn<float> sway = 0.0f;  ///< Width of a slow sideways drift.
    Drawn<Curve> sizeOverLife = Curve::Constant(1.0f);
    Drawn<Curve> alphaOverLife = Curve::Constant(1.0f);
    Drawn<std::vector<Color>> colorOverLife;

    void Bind(Fields& fields) override;
    void Paint(Painter& painter) const override;

    // With `withChildren`, these also act on the systems of all descendants.
    /// Resumes after a pause; otherwise starts emitting from the beginning.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Emits no more; live particles finish their lives.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    /// Emitting or moving particles, and not paused.
    bool IsPlaying() const { return !mPaused && (mEmitting || !mParticles.empty()); }
    bool IsPaused() const { return mPaused; }

    /// The live particles, oldest first.
    const std::vector<Particle>& Particles() const { return mParticles; }
    /// Puts these in place of the live particles, as a fade does with their colours; counted as a change of
    /// what is drawn, as nothing else may count it while the system is paused.
    void SetParticles(std::vector<Particle> particles);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Restart();
    void Simulate(float seconds);
    void Move(Particle& particle, float seconds) const;
    int DueCount(float seconds, float distance);
    Particle Spawn(const Affine& space);
    Affine PlaceOf(const Particle& particle) const;

    std::vector<Particle> mParticles;
    std::optional<Vec3> mLastOrigin;
    float mTime = 0.0f;  // Within the present cycle; negative during the delay.
    float mOwed = 0.0f;  // The fraction of a particle that the rates have earned.
    float mBearing = 0.0f;
    bool mEmitting = false;
    bool mPaused = false;
};

}  // namespace engine
