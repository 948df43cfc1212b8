/// The monthly pass's button on the home page and the win screens (template piece `pass_entry`), with
/// its countdown, stage bar and badge. Its screen wires the button and says when to update.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class PassEntry final : public Component {
public:
    Ref<Button> passEntryBtn;
    Ref<Text> passTimerText;
    Ref<Image> passProgress;
    Ref<SceneObject> passUnCollectedNode;
    Ref<Text> passUnCollectedNumText;

    void Bind(Fields& fields) override;

    /// Shows the entry while a pass is running for a player at this level, and hides it otherwise.
    void UpdateEntry(int level);
    void UpdateEntry();
    void UpdateTimer();
    void UpdateBadge();
    /// With that many rewards waiting.
    void UpdateBadge(int waiting);
    /// Lets the bar run to the progress within the current stage.
    void UpdateStageProgress();
    /// Or to that fill.
    void UpdateStageProgress(float fill);
};

}  // namespace Corvane::UI
