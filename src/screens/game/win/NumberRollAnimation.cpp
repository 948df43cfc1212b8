/*
 * Moves a label's number in proportion to the time gone by, then ends its own lifetime.
 */
#include "screens/game/win/NumberRollAnimation.h"

#include "engine/core/Clock.h"
#include "engine/reactive/Timers.h"

namespace Corvane::UI {

NumberRollAnimation::NumberRollAnimation(Text& label, int start, int end, float duration) {
    Timers::EveryFrame(*this, [this, text = Ref(&label), start, end, duration] {
        mElapsed += Time::Delta();
        // From 100 to 150 in 0.5 s, it shows 125 after 0.25 s. A zero duration goes straight to
        // `end`.
        const int shown =
            mElapsed < duration
                ? start + static_cast<int>(mElapsed / duration * static_cast<float>(end - start))
                : end;
        if (text) text->text = std::to_string(shown);
        if (!text || shown == end) Dispose();
    });
}

}  // namespace Corvane::UI
