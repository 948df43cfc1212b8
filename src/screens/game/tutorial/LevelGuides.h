/// The play screen's lessons. One about an item dims the screen, leaves that item's button above the dimming
/// and points at it; the one about flowers does the same for two tiles. `GuideInfoView` shows the words.
///
/// A start may come again while its lesson is on, and does nothing once the player's record says it is over.
/// An end only takes the lesson off the screen.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/Rewards.h"

namespace Corvane::UI {

class LevelGuides final : public Component {
public:
    Ref<SceneObject> guideNode;
    Ref<Image> guideNodeMask;
    Ref<SceneObject> guide16MaskTop;  ///< This and the next keep taps from the screen's own buttons.
    Ref<SceneObject> guide16MaskBottom;

    void Bind(Fields& fields) override;

    void GuideLevel1Start() { guide16MaskTop->SetActive(true); }
    void GuideLevel4Start();
    void GuideLevel4End() { End({&mShuffle, &mHint}); }
    void GuideLevel10Start();
    void GuideLevel10End() { End({&mBomb}); }
    void GuideLevel12Start();
    void GuideLevel12End() { End({&mLight}); }
    void GuideLevel16Start();
    void GuideLevel16End();

    /// The player has used the item, which ends its lesson for good.
    void Learn(ItemType item);
    /// Clears the play screen of every lesson.
    void HideAll();

protected:
    void LateUpdate() override;

private:
    /// An item's button and the arrow over it.
    struct Pointer {
        Ref<SceneObject> button;
        Ref<SceneObject> arrow;
        Ref<Canvas> raised;  ///< Set while the button is above the dimming.

        void Show();
        void Hide();
    };
    using Pointers = std::initializer_list<Pointer*>;

    void Begin(const char* textKey, Pointers pointers);
    void End(Pointers pointers);

    Pointer mHint, mShuffle, mBomb, mLight;
    bool mCovered = false;
};

}  // namespace Corvane::UI
