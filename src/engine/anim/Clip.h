/// What animator states and skeletal animations have in common: a name, a length, events and keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Keyframes.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The keyed channels of one animated thing. A channel without keys is left alone.
struct Channels {
    Keyframes<Vec2> pos;
    Keyframes<Vec2> scale;
    Keyframes<float> rotation;
    Keyframes<Color> color;
    Keyframes<float> alpha;
    Keyframes<SpritePtr> sprite;
    Keyframes<bool> active;

    void Bind(Fields& fields);
    float EndTime() const;
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;

    void Bind(Fields& fields);
};

struct Clip {
    std::string name;
    /// Seconds; at least until the last key and the last event.
    float duration = 0.0f;
    std::vector<ClipEvent> events;

    void Bind(Fields& fields);
};

/// How far one playing of a clip has come.
class Playhead {
public:
    /// What was passed on the way: an event, or (without one) the end of the clip or of one loop.
    using Mark = const ClipEvent*;

    Playhead(const Clip& clip, bool loop) : mClip(&clip), mLoop(loop) {}

    /// Returns the marks passed, in order.
    std::vector<Mark> Advance(float seconds);

    /// Within the clip.
    float Time() const { return mTime; }
    bool Finished() const { return mFinished; }

private:
    const Clip* mClip;
    bool mLoop;
    float mTime = 0.0f;
    size_t mNextEvent = 0;
    bool mFinished = false;
};

}  // namespace engine
