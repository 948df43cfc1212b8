/// Fits sprites of the scene to what the main camera sees.
#pragma once

#include <vector>

#include "framework/core/MonoSingleton.h"

namespace engine {
class SpriteRenderer;
class Value;
}  // namespace engine

namespace TileGame::Scripts {

class SpriteAdapter final : public MonoSingleton<SpriteAdapter> {
public:
    enum class UpdateType { UpdateOnAwake, UpdateOnViewportChanged };
    enum class FillMode {
        ShowAll,     ///< The whole sprite stays in sight.
        ExpandFull,  ///< The sprite covers the view.
        MatchHeight,
        MatchWidth,
    };

    struct SpriteInfo {
        Ref<SpriteRenderer> spriteRenderer;
        FillMode mode = FillMode::MatchHeight;

        void Bind(Fields& fields);
    };

    UpdateType updateType = UpdateType::UpdateOnAwake;
    std::vector<SpriteInfo> adaptSpriteInfos;

    void Bind(Fields& fields) override;

    void UpdateAll();
    static void AdaptSpriteRender(const SpriteInfo& spriteInfo);

protected:
    void Awake() override { UpdateAll(); }
    void LateUpdate() override;

private:
    float mScreenRatio = 0.0f;  // Width over height, at the last fit.
};

void ReadField(const Value& value, SpriteAdapter::UpdateType& out);
void ReadField(const Value& value, SpriteAdapter::FillMode& out);

}  // namespace TileGame::Scripts
