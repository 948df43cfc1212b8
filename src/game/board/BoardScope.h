/// The lifetime of one board. Its timers and tweens name the scope as their owner, and its effects and
/// touch locks are borrowed through it, so that none of them outlives the board.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class BoardScope final : public Object {
public:
    /// Ends the timers and tweens, gives back what was borrowed, and starts afresh.
    void Reset();

    /// A pooled object, active at the origin of `parent`. Throws when there is no such template.
    SceneObject& Borrow(const char* assetPath, Transform& parent);
    void GiveBack(SceneObject* object);
    /// Borrows an effect, starts its particles and gives it back after `seconds`.
    SceneObject& PlayEffect(const char* assetPath, Transform& parent, float seconds);

    void LockTouch();
    /// Gives up the locks taken here, and nobody else's.
    void UnlockTouch();
    /// Gives up everyone's locks.
    void ForceUnlockTouch();

private:
    struct Loan {
        const char* assetPath;
        Ref<SceneObject> object;
    };

    std::vector<Loan> mLoans;
    int mTouchLocks = 0;
};

}  // namespace TileGame::Scripts
