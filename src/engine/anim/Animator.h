/// Plays named states: keyframe tracks on the nodes of its template, with events.
///
///     Animator:
///       defaultState: idle
///       states:
///         - {name: idle, loop: true, tracks: [{node: ., scale: [[0, 1], [0.5, 1.1], [1, 1]]}]}
///         - name: open
///           tracks: [{node: lid, pos: [[0, [0, 40]], [0.3, [0, 120], OutBack]]}]
///           events: [{time: 0.3, name: Opened}]
#pragma once

#include "engine/anim/Clip.h"
#include "engine/reactive/Subject.h"

namespace engine {

/// `pos` is the anchored position. `color`, `alpha` and `sprite` go to what the node draws; `alpha`
/// goes to its `CanvasGroup` when it has one.
struct AnimatorTrack : Channels {
    Ref<SceneObject> node;

    void Bind(Fields& fields);
    void Show(float time) const;
};

struct AnimatorState : Clip {
    bool loop = false;
    std::string next;  ///< The state to go on to at the end; without one the last pose stays.
    std::vector<AnimatorTrack> tracks;

    void Bind(Fields& fields);
};

class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::string defaultState;  ///< Plays whenever the animator is switched on with nothing playing.
    float speed = 1.0f;

    /// The name of each event that the playing state passes.
    Subject<std::string> onEvent;
    /// The state's name, at its end or at the end of each loop.
    Subject<std::string> onComplete;

    void Bind(Fields& fields) override;

    /// Shows the state's first pose at once and plays on from there while the animator is running.
    /// An unknown name is reported to `Problems`.
    void Play(std::string_view stateName);
    void Stop();
    /// The state last played; empty when stopped.
    std::string_view CurrentState() const { return mState ? std::string_view(mState->name) : ""; }
    bool IsPlaying() const { return mState && !mPlayhead->Finished(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimatorState* Find(std::string_view stateName) const;
    void ShowPose(const Owner& playing) const;

    const AnimatorState* mState = nullptr;
    std::optional<Playhead> mPlayhead;
    Scope mPlaying;  // Ends when a listener plays or stops something in the middle of an update.
};

}  // namespace engine
