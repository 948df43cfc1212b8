/*
 * Reads the keys and events of a clip and reports what a playhead passes as it moves along them.
 */
#include "engine/anim/Clip.h"

namespace engine {

void Channels::Bind(Fields& fields) {
    fields(FIELD(pos));
    fields(FIELD(scale));
    fields(FIELD(rotation));
    fields(FIELD(color));
    fields(FIELD(alpha));
    fields(FIELD(sprite));
    fields(FIELD(active));
}

float Channels::EndTime() const {
    return std::max({pos.EndTime(), scale.EndTime(), rotation.EndTime(), color.EndTime(), alpha.EndTime(),
                     sprite.EndTime(), active.EndTime()});
}

void ClipEvent::Bind(Fields& fields) {
    fields(FIELD(time));
    fields(FIELD(name));
}

void Clip::Bind(Fields& fields) {
    fields(FIELD(name));
    fields(FIELD(duration));
    fields(FIELD(events));
    // `Playhead::Advance` stops at the first event still to come, so they must be in order; events
    // of equal time keep their listed order.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    if (!events.empty()) duration = std::max(duration, events.back().time);
}

std::vector<Playhead::Mark> Playhead::Advance(float seconds) {
    std::vector<Mark> passed;
    mTime += std::max(seconds, 0.0f);
    while (!mFinished) {
        for (; mNextEvent < mClip->events.size() && mClip->events[mNextEvent].time <= mTime; ++mNextEvent) {
            passed.push_back(&mClip->events[mNextEvent]);
        }
        if (mTime < mClip->duration) return passed;
        passed.push_back(nullptr);
        // A clip without length ends even when looped, or this loop would never exit.
        mFinished = !mLoop || mClip->duration <= 0.0f;
        mNextEvent = 0;
        // Looping with duration 1, going from 0.9 to 1.5 marks the end, leaves 0.5, and then
        // passes an event at 0.4 again.
        mTime -= mClip->duration;
    }
    mTime = mClip->duration;
    return passed;
}

}  // namespace engine
