/*
 * Animates a pooled coin with three separate tweens, for the rise, the spin and the fade. The fade
 * is the shortest and decides the end: it disables the coin, OnDisable then kills the other two,
 * and the object goes back to the pool.
 */
#include "game/board/CoinEntity.h"

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/pool/PoolManager.h"

namespace TileGame::Scripts {
namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr Vec3 kRise{0.0f, 1.7f, 0.0f};
constexpr float kRiseSeconds = 1.0f;
constexpr Vec3 kHalfTurn{180.0f, 0.0f, 0.0f};
constexpr float kHalfTurnSeconds = 0.25f;

}  // namespace

void CoinEntity::Bind(Fields& fields) {
    fields(FIELD(coinSpriteRenderer));
}

void CoinEntity::Play() {
    SetActive(true);
    SpriteRenderer& coin = *coinSpriteRenderer;
    coin.color = kWhite;
    coin.transform().SetLocalPosition(Vec3(0.0f));
    coin.transform().SetRotation(0.0f);

    LocalMoveTo(coin, kRise, kRiseSeconds).TiedTo(*this);
    // Each turn is made in two halves of 0.25 seconds. Two loops would take a full second, but the
    // fade cuts them off at 0.6.
    Sequence(*this)
        .Append(RotateTo(coin, kHalfTurn, kHalfTurnSeconds))
        .Append(RotateTo(coin, kHalfTurn * 2.0f, kHalfTurnSeconds))
        .Loops(2);
    FadeTo(coin, 0.0f, kFadeSeconds).TiedTo(*this).OnComplete([this] {
        SetActive(false);
        PoolManager::Instance()->Return(Res::PREFAB_COLLECT_COIN, &object());
    });
}

void CoinEntity::OnDisable() {
    Tweens::Kill(*this);
}

}  // namespace TileGame::Scripts
