/*
 * Runs one routine that walks the label and starts a separate bounce for each visible character.
 * All of them belong to mWave, so resetting it ends the walk and every bounce under way, after
 * which Stop clears the offsets left behind.
 */
#include "screens/game/play/TextMove.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace Corvane::UI {

void TextMove::Bind(Fields& fields) {
    fields(FIELD(interval));
    fields(FIELD(moveTime));
    fields(FIELD(moveOffset));
}

void TextMove::StartMove() {
    Stop();
    if (IsRunning()) Routines::Start(mWave, Move());
}

void TextMove::Stop() {
    mWave.Reset();
    Label().ClearCharacterOffsets();
}

Routine TextMove::Move() {
    // A pass that finds nothing visible never waits, so the loop must end there or it would spin
    // within one frame.
    for (bool anyVisible = true; anyVisible;) {
        anyVisible = false;
        for (int index = 0; index < Label().CharacterCount(); ++index) {
            if (!Label().IsCharacterVisible(index)) continue;
            anyVisible = true;
            Routines::Start(mWave, UpdatePosition(index));
            co_await WaitSeconds(interval);
        }
    }
}

Routine TextMove::UpdatePosition(int index) {
    for (float elapsed = 0.0f; elapsed < moveTime; elapsed += Time::Delta()) {
        // Rises and falls in straight lines. With a moveTime of 0.5, the height is 0 at the start,
        // 0.5 at 0.125 s, 1 at 0.25 s and 0.5 again at 0.375 s.
        const float height = 1.0f - std::abs(2.0f * elapsed / moveTime - 1.0f);
        Label().SetCharacterOffset(index, moveOffset * height);
        co_await WaitNextFrame();
    }
    // Frames seldom land exactly on the end, so the character is put back by hand.
    Label().SetCharacterOffset(index, Vec2(0.0f));
}

Text& TextMove::Label() const {
    return *Ref<Text>(object().GetComponent<Text>());
}

}  // namespace Corvane::UI
