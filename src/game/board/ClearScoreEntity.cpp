/*
 * Plays one score popup on a pooled object: Play restores the text, runs a fade and a rise
 * together, and at the end switches the object off before returning it to the pool.
 */
#include "game/board/ClearScoreEntity.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/constants/Res.h"
#include "framework/pool/PoolManager.h"

namespace TileGame::Scripts {
namespace {

constexpr Color kScoreColor{122.0f / 255.0f, 1.0f, 1.0f};
constexpr float kFadeSeconds = 1.2f;
constexpr Vec3 kRise{0.0f, 1.5f, 0.0f};
constexpr float kRiseSeconds = 1.3f;

}  // namespace

void ClearScoreEntity::Bind(Fields& fields) {
    fields(FIELD(scoreText));
}

void ClearScoreEntity::Play(int score) {
    SetActive(true);
    scoreText->text = std::to_string(score);
    // The last run left the text faded out and raised, so colour and position are both restored.
    scoreText->color = kScoreColor;
    scoreText->transform().SetLocalPosition(Vec3(0.0f));
    // The sequence lasts as long as its longer part, so the return comes after 1.3 seconds, not
    // when the fade ends at 1.2.
    Sequence(*this)
        .Append(FadeTo(scoreText, 0.0f, kFadeSeconds).Ease(Ease::InCubic))
        .Join(LocalMoveTo(scoreText, kRise, kRiseSeconds))
        .OnComplete([this] {
            SetActive(false);
            PoolManager::Instance()->Return(Res::PREFAB_CLEAR_SCORE, &object());
        });
}

void ClearScoreEntity::OnDisable() {
    Tweens::Kill(*this);
}

}  // namespace TileGame::Scripts
