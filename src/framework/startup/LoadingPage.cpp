/*
 * Shows the start-up screen while the game initializes and then gives way to the main scene.
 * Starting the page begins the initialization, whose success launches the game facade and whose
 * failure shows the panel. Progress comes in from outside through `UpdateProgressValue`, and the
 * per-frame update polls it. The status keeps the two endings apart, since only a page that is
 * still loading can complete.
 */
#include "framework/startup/LoadingPage.h"

#include "assets/PackagedAssets.h"
#include "engine/anim/Tweens.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Application.h"
#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/core/GameFacade.h"
#include "framework/res/ThemeImages.h"
#include "framework/startup/GameEntry.h"
#include "framework/startup/InitEntry.h"
#include "framework/ui/UIManager.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {

void LoadingPage::Bind(Fields& fields) {
    fields(FIELD(canvas));
    fields(FIELD(bg));
    fields(FIELD(spinner));
    fields(FIELD(failurePanel));
    fields(FIELD(failureText));
    fields("failureMessages", mFailureMessages);
}

void LoadingPage::Start() {
    RotateBy(spinner, -360.0f, 1.0f).Ease(Ease::Linear).Loops(kForever);
    const Ref<LoadingPage> page = this;
    InitEntry::Init([page] { GameFacade::Instance().Launch(*page); },
                    [page](const std::string& reason) { page->ShowFailure(reason); });
}

void LoadingPage::Update() {
    // After a failure the status is no longer Loading, so a late progress of 1 cannot open the
    // main scene.
    if (mStatus != Status::Loading || mFinalProgressVal < 1.0f) return;
    mStatus = Status::Completed;
    HideCanvas();
}

void LoadingPage::HideCanvas() {
    GameLogManager::Instance().SendGuideLog("NewRegister");
    GameEntry::Instance()->MainSceneLoad();
    Bundle::ForgetReadAhead();  // Whatever the launch reads ahead, it has loaded by now.
    canvas->SetActive(false);
    canvas->Destroy();
}

void LoadingPage::ShowFailure(const std::string& reason) {
    Problems::Report("The game cannot start: " + reason);
    mStatus = Status::Failed;
    AssetSource::Install(brevan::PackagedAssets::Load);  // For the font.
    // `at` throws when the list has no entry for the system language, so the list must cover each
    // value that can occur.
    failureText->text = mFailureMessages.at(static_cast<size_t>(Application::Instance().systemLanguage));
    failurePanel->SetActive(true);
    spinner->SetActive(false);
}

void LoadingPage::HandleBgScale() {
    UI::UIHelper::CoverScreen(*bg);
}

}  // namespace TileGame::Scripts
