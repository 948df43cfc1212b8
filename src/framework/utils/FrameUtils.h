/// Waiting across frames without an owner, and the test for the interface under the pointer.
#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/reactive/Routine.h"
#include "framework/core/Namespaces.h"

namespace Corvane::CommonUtils {

/// Cannot be cancelled and outlives the caller, so `action` must hold objects by `Ref`.
void DelayExec(float seconds, Action action);

/// Replaces the tweens' completion callbacks. Empty and ended handles are ignored; when nothing is
/// left to wait for, the callback runs at once.
void WhenAllComplete(std::vector<Tween> tweens, Action callback);

/// The routine runs to its end whatever becomes of the caller.
void StartCoroutine(Routine routine);

bool IsPointerOverGameObject(Vec2 screenPosition);

}  // namespace Corvane::CommonUtils
