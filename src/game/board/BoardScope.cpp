/*
 * Keeps a list of the pooled objects on loan to a board and a count of its own touch locks, so
 * that Reset can undo both. Borrow adds a loan and GiveBack removes it, either by hand or from the
 * timer that PlayEffect starts in the scope's name.
 */
#include "game/board/BoardScope.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/reactive/Timers.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIManager.h"

namespace TileGame::Scripts {

void BoardScope::Reset() {
    // Timers go first, or one could still try to give back an effect after the loans are settled.
    EndLifetime();
    while (!mLoans.empty()) GiveBack(mLoans.back().object);
    UnlockTouch();
}

SceneObject& BoardScope::Borrow(const char* assetPath, Transform& parent) {
    SceneObject& object = *PoolManager::Instance()->Take(assetPath);
    // An object that went back to its pool by itself is still on the list.
    std::erase_if(mLoans, [&](const Loan& loan) { return !loan.object || loan.object == &object; });
    // Just the pointer to the path is kept, so its text must outlive the loan.
    mLoans.push_back({assetPath, &object});

    object.transform().SetParent(&parent);
    object.transform().SetLocalPosition(Vec3(0.0f));
    object.transform().SetLocalScale(1.0f);
    object.SetActive(true);
    return object;
}

void BoardScope::GiveBack(SceneObject* object) {
    const auto loan =
        std::find_if(mLoans.begin(), mLoans.end(), [&](const Loan& each) { return each.object == object; });
    // An object without a loan is ignored. A null one matches a loan whose object is gone, which
    // is then dropped without a return, so the loop in Reset still ends.
    if (loan == mLoans.end()) return;
    if (object) {
        object->SetActive(false);
        PoolManager::Instance()->Return(loan->assetPath, object);
    }
    mLoans.erase(loan);
}

SceneObject& BoardScope::PlayEffect(const char* assetPath, Transform& parent, float seconds) {
    const Ref<SceneObject> effect = &Borrow(assetPath, parent);
    if (auto* particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
    Timers::After(*this, seconds, [this, effect] { GiveBack(effect); });
    return *effect;
}

void BoardScope::LockTouch() {
    ++mTouchLocks;
    UI::Windows().LockTouch();
}

void BoardScope::UnlockTouch() {
    for (; mTouchLocks > 0; --mTouchLocks) {
        // A window may have forced the count to 0 meanwhile.
        if (UI::Windows().TouchLocks() > 0) UI::Windows().UnlockTouch();
    }
}

void BoardScope::ForceUnlockTouch() {
    // Without this, a later UnlockTouch would release locks that others have taken since.
    mTouchLocks = 0;
    UI::Windows().ForceUnlockTouch();
}

}  // namespace TileGame::Scripts
