/*
 * Exercises two kinds of pool: the scene object pools behind PoolManager, driven by stepping
 * frames against the built bundles, and the plain in-memory ObjectPool. The scene pools hand out
 * the oldest idle instance, while ObjectPool hands out the newest. Both drop what exceeds their
 * capacity and ignore a second return of the same element.
 */
#include <gmock/gmock.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Frame.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PoolManager.h"
#include "support/BuiltContent.h"

namespace TileGame::Scripts {
namespace {

class PoolTest : public testing::Test {
protected:
    PoolTest() { support::LoadBuiltBundles(); }

    Ref<PoolManager> pools = PoolManager::Instance();
};

TEST_F(PoolTest, LaunchPoolsWorkAtOnceAndAreFilledOnlyOnce) {
    pools->InitPool();
    pools->InitPool();
    EXPECT_TRUE(pools->Take(Res::PREFAB_VFX_HINT));
    // Filling is spread over later frames, so Take has to work before isInited turns true.
    EXPECT_FALSE(pools->isInited);
    Frame::Run(1.0f);
    EXPECT_TRUE(pools->isInited);
    // Only idle instances are counted, so a second fill from the repeated InitPool would raise
    // these numbers.
    EXPECT_EQ(pools->GetCachedItemCount(Res::PREFAB_VFX_HINT), 4);
    EXPECT_EQ(pools->GetCachedItemCount(Res::PREFAB_WIN_GOLD_SPARK), 8);

    for (const Transform* idle : pools->transform().Children()) {
        const std::string& name = idle->object().name;
        // Idle instances are parked far away, and most stay active there. The gold spark and the
        // coin are switched off instead, so Take has to activate them again.
        EXPECT_EQ(idle->Position(), Vec3(99999.0f));
        EXPECT_EQ(idle->ActiveInHierarchy(), name != "prefab_win_gold_spark" && name != "prefab_coin")
            << name;
    }
    EXPECT_TRUE(pools->Take(Res::PREFAB_WIN_GOLD_SPARK)->ActiveInHierarchy());
}

TEST_F(PoolTest, APoolMadeOnDemandKeepsTwoAndHandsOutTheOldest) {
    const std::string path = Res::PREFAB_VFX_HINT;
    const Ref<SceneObject> a = pools->Take(path), b = pools->Take(path), c = pools->Take(path);
    EXPECT_FALSE(pools->Return("never/taken", a));
    EXPECT_TRUE(pools->Return(path, a));
    EXPECT_FALSE(pools->Return(path, a));
    EXPECT_TRUE(pools->Return(path, b));
    EXPECT_TRUE(pools->Return(path, c));
    Frame::Step(0.1f);
    // Two idle instances are kept, so c, the third one returned, is destroyed by the next frame
    // and its Ref turns false.
    EXPECT_FALSE(c);
    EXPECT_FALSE(pools->Return(path, c));

    EXPECT_EQ(pools->Take(path), a);
    EXPECT_TRUE(pools->Return(path, a));
    // The idle order is now b, a. With b destroyed, Take has to skip it and reach a.
    b->Destroy();
    EXPECT_EQ(pools->Take(path), a) << "an idle instance that was destroyed is passed over";
    EXPECT_FALSE(pools->Take("Assets/no_such.prefab"));
}

TEST_F(PoolTest, EveryOneShotEffectPlaysAgainAndIsOverBeforeItIsTakenBack) {
    const std::pair<const char*, float> secondsInUse[] = {
        {Res::PREFAB_LEAF_SPREAD_VFX, 2.0f}, {Res::PREFAB_BOMB_TOOL, 4.0f},      {Res::PREFAB_VFX_HINT, 1.0f},
        {Res::PREFAB_GAME_WIN_BUTTON, 1.0f}, {Res::PREFAB_WIN_GOLD_SPARK, 1.0f},
    };
    const auto liveParticles = [](const SceneObject& effect) {
        size_t count = 0;
        for (auto* system : effect.GetComponentsInChildren<ParticleSystem>())
            count += system->Particles().size();
        return count;
    };
    for (int use = 0; use < 2; ++use) {
        for (const auto& [path, seconds] : secondsInUse) {
            const Ref<SceneObject> effect = pools->Take(path);
            effect->GetComponent<ParticleSystem>()->Play();
            Frame::Run(0.3f);
            EXPECT_GT(liveParticles(*effect), 10u) << path;
            // The 0.3 s already run count towards the time in use, and no particle may be left at
            // its end.
            Frame::Run(seconds - 0.3f);
            EXPECT_EQ(liveParticles(*effect), 0u) << path;
            pools->Return(path, effect);
        }
    }
}

TEST(ObjectPoolTest, ReusesTheNewestUpToItsCapacityAndNeverTwice) {
    ObjectPool<int> pool(2, {}, [](int& value) { value = 0; });
    const auto a = pool.Get(), b = pool.Get(), c = pool.Get();
    *b = 7;
    // The second release of a is ignored, a and b fill the two places, and c finds the pool full.
    for (const auto& element : {a, a, b, c}) pool.Release(element);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(*b, 0);
    EXPECT_EQ(pool.Get(), a);
    // Only b and a were taken again, yet the count is 3, because c still counts as active.
    EXPECT_EQ(pool.countActive(), 3);
}

}  // namespace
}  // namespace TileGame::Scripts
