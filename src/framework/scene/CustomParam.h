/// What designers set on the start scene (animation curves, the pointing hand, the default background),
/// facts about the screen, and the measured borders of the play area.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "framework/core/MonoSingleton.h"
#include "framework/display/AnimationParam.h"

namespace TileGame::Scripts {

class CustomParam final : public MonoSingleton<CustomParam> {
public:
    static constexpr const char* SAVE_BOTTOM_BORDER_POS_Y_FLAG = "save.bottom.border.pos.y.flag";
    static constexpr const char* SAVE_TOP_BORDER_POS_Y_FLAG = "save.top.border.pos.y.flag";

    AnimationParam windowFadeToParam;
    AnimationParam windowZoomInParam;
    AnimationParam rewardComeoutAnimParam;
    AnimationParam tileCollisionAnimParam;
    AnimationParam tileDropAnimPram;
    AnimationParam tileShakeAnimParam;
    AnimationParam tileClickAnimParam;
    AnimationParam tileBombUpAnimParam;

    /// Height over width.
    float screenRatio = 0.0f;
    bool isNotchScreen = false;
    bool isPillScreen = false;

    TemplatePtr guideHandSpine;
    /// A `SkeletonGraphic` with a `SpineHelper`, whose fingertip touches its origin in "Singletap".
    TemplatePtr handSpine;
    /// The encoded picture of theme 0; its asset path in the template.
    std::shared_ptr<TextAsset> index0Bg;

    bool fromNotificationClickLaunch = false;

    void Bind(Fields& fields) override;

    // World y of the play area's borders; 0 until the play screen has measured them.
    float BottomBorderPosY() const { return mBottomBorderPosY; }
    float TopBorderPosY() const { return mTopBorderPosY; }
    void SaveBottomBorderPosY(float bottomY);
    void SaveTopBorderPosY(float topY);
    void LoadBottomBorderPosY();
    void LoadTopBorderPosY();

protected:
    void Awake() override;

private:
    void MeasureScreen();

    float mBottomBorderPosY = 0.0f;
    float mTopBorderPosY = 0.0f;
};

}  // namespace TileGame::Scripts
