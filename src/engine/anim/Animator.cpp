/*
 * Plays one state at a time by writing its keyed values to the nodes each update. `Play` makes a
 * new playhead and shows the first pose; `Update` advances it, shows the pose, raises the events
 * and goes on to `next`. Both `Play` and `Stop` reset `mPlaying`, and a copy of it taken
 * beforehand tells code further up the call stack that its state is no longer the one playing.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

void SetAlpha(const SceneObject& node, float alpha) {
    if (auto* group = node.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* drawable = node.GetComponent<Drawable>()) {
        drawable->SetAlpha(alpha);
    }
}

void SetSprite(const SceneObject& node, const SpritePtr& sprite) {
    if (auto* image = node.GetComponent<Image>()) image->sprite = sprite;
    if (auto* renderer = node.GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace

void AnimatorTrack::Bind(Fields& fields) {
    Channels::Bind(fields);
    fields(FIELD(node));
}

void AnimatorTrack::Show(float time) const {
    if (!node) return;
    Transform& transform = node->transform();
    if (const auto value = pos.At(time)) transform.SetAnchoredPosition(*value);
    if (const auto value = scale.At(time)) transform.SetLocalScale(Vec3(*value, 1.0f));
    if (const auto value = rotation.At(time)) transform.SetRotation(*value);
    if (const auto value = color.At(time)) {
        if (auto* drawable = node->GetComponent<Drawable>()) drawable->color = *value;
    }
    if (const auto value = alpha.At(time)) SetAlpha(*node, *value);
    if (const auto value = sprite.At(time)) SetSprite(*node, *value);
    // Comes last, so that a node being switched on already has the other values of this moment.
    if (const auto value = active.At(time)) node->SetActive(*value);
}

void AnimatorState::Bind(Fields& fields) {
    Clip::Bind(fields);
    fields(FIELD(loop));
    fields(FIELD(next));
    fields(FIELD(tracks));
    // `Clip::Bind` has stretched the duration to the last event only; the tracks are known just
    // now. An event at 0.2 and a last key at 0.3 give at least 0.3.
    for (const AnimatorTrack& track : tracks) duration = std::max(duration, track.EndTime());
}

void Animator::Bind(Fields& fields) {
    fields(FIELD(states));
    fields(FIELD(defaultState));
    fields(FIELD(speed));

    const auto requireState = [this](const std::string& name) {
        if (!name.empty() && !Find(name)) throw DataError("the animator has no state \"" + name + "\"");
    };
    // Needs `states` to be read already. An empty name passes, as it means no state.
    requireState(defaultState);
    for (const AnimatorState& state : states) requireState(state.next);
}

const AnimatorState* Animator::Find(std::string_view stateName) const {
    for (const AnimatorState& state : states) {
        if (state.name == stateName) return &state;
    }
    return nullptr;
}

void Animator::Play(std::string_view stateName) {
    const AnimatorState* state = Find(stateName);
    if (!state) {
        Problems::Report(object().Path() + " has no animator state \"" + std::string(stateName) + "\"");
        return;
    }
    mPlaying.Reset();
    mState = state;
    // The playhead and `mState` point into `states`, so that vector must not be changed while they
    // are in use.
    mPlayhead.emplace(*state, state->loop);
    ShowPose(mPlaying);
}

void Animator::Stop() {
    mPlaying.Reset();
    mState = nullptr;
}

void Animator::OnEnable() {
    // A state that has ended counts as not playing, so switching the animator on again starts the
    // default state, while an unfinished one carries on.
    if (!IsPlaying() && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (!IsPlaying()) return;
    const Owner playing = mPlaying;
    const std::vector<Playhead::Mark> marks = mPlayhead->Advance(Time::Delta() * speed);
    // The pose is shown before the events go out, so listeners find the nodes up to date.
    ShowPose(playing);
    for (const Playhead::Mark event : marks) {
        if (!playing.Alive()) return;
        if (event) {
            onEvent.Emit(event->name);
        } else {
            onComplete.Emit(mState->name);
        }
    }
    // A looping state of positive length never finishes, so its `next` is not used. Time left over
    // past the end is dropped, since `Play` starts at zero.
    if (playing.Alive() && mPlayhead->Finished() && !mState->next.empty()) Play(mState->next);
}

void Animator::ShowPose(const Owner& playing) const {
    for (const AnimatorTrack& track : mState->tracks) {
        // Showing a track can switch nodes on or off; should that start another state, the rest of
        // the old pose must not cover the new one.
        if (playing.Alive()) track.Show(mPlayhead->Time());
    }
}

}  // namespace engine
