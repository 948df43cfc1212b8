/// Explains the monthly pass in three pictures.
#pragma once

#include "screens/home/dialogs/PictureHelpView.h"

namespace Corvane::UI {

class PassHelpView final : public PictureHelpView {
public:
    void OnOpen() override;
};

class PassHelpViewMediator final : public PictureHelpViewMediator<PassHelpView> {
public:
    using PictureHelpViewMediator::PictureHelpViewMediator;
};

}  // namespace Corvane::UI
