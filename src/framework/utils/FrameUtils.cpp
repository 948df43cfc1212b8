/*
 * Starts timers and routines that the process owns, waits for groups of tweens, and tests for
 * interface graphics under a point.
 */
#include "framework/utils/FrameUtils.h"

#include "engine/reactive/Timers.h"
#include "engine/ui/Graphic.h"

namespace Corvane::CommonUtils {

void DelayExec(float seconds, Action action) {
    Timers::After(Owner::Process(), seconds, std::move(action));
}

void WhenAllComplete(std::vector<Tween> tweens, Action callback) {
    // An ended tween would not report again, and the count below would never reach zero.
    std::erase_if(tweens, [](const Tween& tween) { return !tween.Active(); });
    if (tweens.empty() && callback) callback();
    // All the completion callbacks share this count, and the last to run calls back. Of three
    // tweens with one already ended, it starts at 2.
    const auto remaining = std::make_shared<size_t>(tweens.size());
    for (const Tween& tween : tweens) {
        tween.OnComplete([remaining, callback] {
            if (--*remaining == 0 && callback) callback();
        });
    }
}

void StartCoroutine(Routine routine) {
    Routines::Start(Owner::Process(), std::move(routine));
}

bool IsPointerOverGameObject(Vec2 screenPosition) {
    return !RaycastGraphics(screenPosition).empty();
}

}  // namespace Corvane::CommonUtils
