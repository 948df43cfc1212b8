/// One tile of the themes window: a background's thumbnail, which a tap selects unless it is locked.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class ThemeItem final : public Component {
public:
    Ref<Image> bg;
    Ref<Text> themeName;
    Ref<SceneObject> unlock;  ///< Covers a locked theme.
    Ref<Text> unlockText;
    Ref<Text> completeText;
    Ref<SceneObject> selectBorder;
    Ref<SceneObject> comingsoonNode;

    void Bind(Fields& fields) override;

    /// Shows a theme as unlocked.
    void InitItem(int bgIndex);
    /// Makes this the placeholder after the last theme.
    void InitComingsoon();
    /// Locks the theme, and tells which level unlocks it.
    void SetUnlockInfo(int unlockLevel);
    void SetBorderVisible(bool visible) const { selectBorder->SetActive(visible); }

protected:
    void Awake() override;

private:
    void Select() const;

    int mIndex = 0;
    bool isThemeLocked = false;
};

}  // namespace Corvane::UI
