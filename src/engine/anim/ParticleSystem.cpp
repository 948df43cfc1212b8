/*
 * Runs a particle system frame by frame: LateUpdate calls Simulate, which ages and moves the live
 * particles, removes the expired ones and then asks DueCount how many to emit. Spawn fills in each
 * newcomer, and Paint turns the stored state into sprites without changing it. Positions are
 * canvas units around the emitter; birthSpace keeps the emitter's placement at birth for systems
 * in world space. mEmitting and mPaused together decide whether time passes, and changes to the
 * particle list are reported to DrawnScene.
 */
#include "engine/anim/ParticleSystem.h"

#include <utility>

#include "engine/anim/Gradient.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/DrawnScene.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kTurn = 2.0f * kPi;
constexpr float kGoldenAngle = 2.39996f;
constexpr float kBearingJitter = 0.25f;
constexpr float kPrewarmStep = 1.0f / 30.0f;
constexpr float kSwayRadiansPerSecond = 3.0f;

float Chance(float min, float max) {
    return Random::Cosmetic().Range(min, max);
}

size_t AnyIndex(size_t count) {
    return static_cast<size_t>(Random::Cosmetic().Range(0, static_cast<int>(count)));
}

Vec2 UnitVector(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 PointOnFrame(Vec2 half) {
    const float side = AnyIndex(2) == 0 ? -1.0f : 1.0f;
    // Picks an edge pair in proportion to its length, so that the outline fills evenly: with half
    // extents 30 and 10, three quarters of the points land on the top and bottom.
    const bool horizontal = Chance(0.0f, half.x + half.y) < half.x;
    return half * (horizontal ? Vec2(Chance(-1.0f, 1.0f), side) : Vec2(side, Chance(-1.0f, 1.0f)));
}

Vec2 PointIn(EmitterShape shape, Vec2 half, float bearing) {
    switch (shape) {
        // The square root spreads points evenly over the area. A draw of 0.25 gives radius 0.5,
        // and the inner half of the radius does hold a quarter of the area.
        case EmitterShape::Disc: return UnitVector(bearing) * half * std::sqrt(Chance(0.0f, 1.0f));
        case EmitterShape::Ring: return UnitVector(bearing) * half;
        case EmitterShape::Box: return half * Vec2{Chance(-1.0f, 1.0f), Chance(-1.0f, 1.0f)};
        default: return PointOnFrame(half);
    }
}

}  // namespace

float RandomRange::Pick() const {
    return Chance(min, max);
}

void ReadField(const Value& value, RandomRange& out) {
    Vec2 bounds(0.0f);
    ReadField(value, bounds);
    if (bounds.x > bounds.y) value.Fail("expected [min, max]");
    out = {bounds.x, bounds.y};
}

void ReadField(const Value& value, EmitterShape& out) {
    // The names must stay in the order of the enumerators, because the choice is cast straight to
    // one.
    out = static_cast<EmitterShape>(ReadChoice(value, {"disc", "ring", "box", "frame"}));
}

void ParticleBurst::Bind(Fields& fields) {
    fields(FIELD(time));
    fields(FIELD(count));
}

void ParticleSystem::Bind(Fields& fields) {
    EffectRenderer::Bind(fields);
    fields(FIELD(playOnAwake));
    fields(FIELD(loop));
    fields(FIELD(prewarm));
    fields(FIELD(delay));
    fields(FIELD(duration));
    fields(FIELD(rate));
    fields(FIELD(rateOverDistance));
    fields(FIELD(bursts));
    fields(FIELD(maxParticles));

    fields(FIELD(sprites));
    fields(FIELD(colors));
    fields(FIELD(shape));
    fields(FIELD(area));
    fields(FIELD(direction));
    fields(FIELD(lifetime));
    fields(FIELD(speed));
    fields(FIELD(size));
    fields(FIELD(rotation));
    fields(FIELD(spin));
    fields(FIELD(tumble));

    fields(FIELD(worldSpace));
    fields(FIELD(alignToVelocity));
    fields(FIELD(gravity));
    fields(FIELD(drag));
    fields(FIELD(sway));
    fields(FIELD(sizeOverLife));
    fields(FIELD(alphaOverLife));
    fields(FIELD(colorOverLife));
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? object().GetComponentsInChildren<ParticleSystem>(true) : std::vector{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Forgets the old position, so that distance covered while stopped or paused earns no
        // particles.
        system->mLastOrigin.reset();
        // The pause is cleared before IsPlaying is asked, since that is false while paused. A
        // paused system with something left to do just goes on; one that was not paused starts
        // over, even in the middle of playing.
        if (!std::exchange(system->mPaused, false) || !system->IsPlaying()) system->Restart();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->mPaused = true;
}

void ParticleSystem::Stop(bool withChildren) {
    // Clearing the pause too lets the live particles of a paused system finish their lives.
    for (ParticleSystem* system : Family(withChildren)) system->mEmitting = system->mPaused = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (!system->mParticles.empty()) DrawnScene::Changed();
        system->mParticles.clear();
    }
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    if (!mParticles.empty() || !particles.empty()) DrawnScene::Changed();
    mParticles = std::move(particles);
}

void ParticleSystem::Emit(int count) {
    const Affine space = EffectToWorld();
    // Births beyond maxParticles are dropped, not postponed: DueCount has already taken them off
    // mOwed.
    for (int i = 0; i < count && std::ssize(mParticles) < maxParticles; ++i) {
        mParticles.push_back(Spawn(space));
        DrawnScene::Changed();
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::LateUpdate() {
    if (IsPlaying()) Simulate(Time::Delta());
}

void ParticleSystem::Restart() {
    mEmitting = true;
    // Time below zero is the delay, during which DueCount earns nothing.
    mTime = -delay;
    mOwed = 0.0f;
    if (!prewarm || !mParticles.empty()) return;
    // Runs one longest lifetime in small steps before the first frame; a maximum of 2 seconds
    // takes about 60 steps. Particles left from an earlier run rule this out above.
    for (float warmed = 0.0f; warmed < lifetime.max; warmed += kPrewarmStep) Simulate(kPrewarmStep);
    mLastOrigin.reset();
}

// Particles move in every step that they live, and those born in it show.
void ParticleSystem::Simulate(float seconds) {
    if (!mParticles.empty()) DrawnScene::Changed();
    for (Particle& particle : mParticles) Move(particle, seconds);
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!mEmitting) return;

    const Vec3 origin = transform().Position();
    // The first step after a reset has no earlier origin and so counts as no movement.
    Vec3 moved = origin - std::exchange(mLastOrigin, origin).value_or(origin);
    if (Length(moved) > kJumpDistance) moved = Vec3(0.0f);

    const size_t first = mParticles.size();
    Emit(DueCount(seconds, Length(moved)));
    // Spread along the way the emitter came, so that a fast one leaves a line and not clumps.
    const auto born = static_cast<float>(mParticles.size() - first);
    for (size_t i = first; i < mParticles.size(); ++i) {
        // Sets each newcomer back by its share of the move: with a move of 4 units and 4 births,
        // by 0, 1, 2 and 3. Only birthSpace shifts, so the effect shows only in world space.
        mParticles[i].birthSpace.origin -= moved * (static_cast<float>(i - first) / born);
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // The exponential makes the decay independent of frame length, as two half steps multiply to
    // the same factor as a whole one.
    particle.velocity = (particle.velocity + gravity * seconds) * std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

// Advances the cycle clock and returns the whole particles earned, going round once for each cycle
// touched. With a looping duration of 1, rate 8 and a step from 0.75 to 1.25, the first pass earns
// 0.25 * 8 = 2, the clock wraps to -0.25 and 0.25, and the second pass earns 2 more.
int ParticleSystem::DueCount(float seconds, float distance) {
    float from = mTime;
    mTime += seconds;
    if (mTime > 0.0f) mOwed += distance * rateOverDistance;
    for (;; from -= duration, mTime -= duration) {
        mOwed += rate * std::max(std::min(mTime, duration) - std::max(from, 0.0f), 0.0f);
        for (const ParticleBurst& burst : bursts) {
            // The interval includes its start and excludes its end, so a burst on the border of
            // two steps belongs to the later one.
            if (burst.time >= from && burst.time < mTime) mOwed += static_cast<float>(burst.count);
        }
        if (mTime <= duration) break;
        // A duration of zero must not loop, as subtracting it would never bring mTime down.
        mEmitting = loop && duration > 0.0f;
        if (!mEmitting) break;
    }
    const float due = std::floor(mOwed);
    // The fraction stays for later steps; without it, a low rate would never reach a whole
    // particle at a high frame rate.
    mOwed -= due;
    return static_cast<int>(due);
}

Particle ParticleSystem::Spawn(const Affine& space) {
    // Steps of the golden angle spread a burst all round, where pure chance would leave it lopsided.
    mBearing = std::fmod(mBearing + kGoldenAngle, kTurn);
    const float bearing = mBearing + Chance(-kBearingJitter, kBearingJitter);
    const Vec2 position = PointIn(shape, area * 0.5f, bearing);
    // A point at the exact centre has no outward direction, so the bearing stands in; atan2 would
    // send them all the same way.
    const float outwards = position == Vec2(0.0f) ? bearing : std::atan2(position.y, position.x);
    const Vec2 heading = UnitVector(direction ? direction->Pick() * kDegToRad : outwards);
    return {.position = position,
            .velocity = heading * speed.Pick(),
            .size = size.Pick(),
            .rotation = rotation.Pick(),
            .spin = spin.Pick(),
            .lifetime = lifetime.Pick(),
            .phase = Chance(0.0f, kTurn),
            .tumble = tumble.Pick(),
            .startColor = colors.empty() ? kWhite : colors[AnyIndex(colors.size())],
            .sprite = AnyIndex(sprites->size()),
            .birthSpace = space};
}

Affine ParticleSystem::PlaceOf(const Particle& particle) const {
    float angle = particle.rotation * kDegToRad;
    if (alignToVelocity) angle += std::atan2(particle.velocity.y, particle.velocity.x);
    const Vec2 right = UnitVector(angle);
    // Scaling the x axis by a cosine looks like a card turning over. A tumble of 1 advances the
    // angle by pi, one flip, each second.
    const float flip =
        particle.tumble == 0.0f ? 1.0f : std::cos(particle.phase + particle.tumble * kPi * particle.age);
    // Subtracting the sine of the phase makes the drift zero at birth, so that particles start
    // where they were placed.
    const float drift =
        std::sin(particle.phase + kSwayRadiansPerSecond * particle.age) - std::sin(particle.phase);
    return {.xAxis = right * flip,
            .yAxis = {-right.y, right.x},
            .origin = {particle.position.x + 0.5f * sway * drift, particle.position.y, 0.0f}};
}

void ParticleSystem::Paint(Painter& painter) const {
    if (mParticles.empty()) return;
    painter.SetBlend(blend);
    painter.SetSpace(worldSpace ? Affine{} : EffectToWorld());
    for (const Particle& particle : mParticles) {
        // The index was drawn at birth, and the sprite list may have become shorter since.
        if (particle.sprite >= sprites->size() || !sprites.Get()[particle.sprite]) continue;
        const Sprite& sprite = *sprites.Get()[particle.sprite];
        // A particle with no lifetime can still be painted in the step of its birth, so the
        // division needs this guard.
        const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
        const float width = particle.size * sizeOverLife->Evaluate(life);
        Color tint = particle.startColor * SampleGradient(colorOverLife, life);
        tint.a *= Clamp01(alphaOverLife->Evaluate(life));
        const Affine place = worldSpace ? particle.birthSpace * PlaceOf(particle) : PlaceOf(particle);
        // The height follows the width: a 64 by 32 sprite at width 16 is drawn 16 by 8.
        painter.PlacedSprite(sprite, place, sprite.size * (width / sprite.size.x), tint);
    }
}

}  // namespace engine
