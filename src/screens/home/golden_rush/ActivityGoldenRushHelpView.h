/// The rules of the golden rush in three pictures.
#pragma once

#include "screens/home/dialogs/PictureHelpView.h"

namespace Corvane::UI {

class ActivityGoldenRushHelpView final : public PictureHelpView {
public:
    void OnOpen() override;
};

class ActivityGoldenRushHelpViewMediator final : public PictureHelpViewMediator<ActivityGoldenRushHelpView> {
public:
    using PictureHelpViewMediator::PictureHelpViewMediator;
};

}  // namespace Corvane::UI
