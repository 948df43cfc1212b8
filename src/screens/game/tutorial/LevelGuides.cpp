/*
 * Runs the play screen's lessons through one shared pair of steps: Begin turns on the dimming,
 * opens the window with the words and raises the given buttons, and End takes these down. The
 * starts consult the player's record first, while Learn ends an item's lesson and writes that
 * record. As long as the dimming is on, LateUpdate watches for windows above the words and
 * switches the lifted buttons and tiles to match.
 */
#include "screens/game/tutorial/LevelGuides.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "framework/i18n/I18N.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "game/play/GameManager.h"
#include "player/UserProxy.h"

namespace Corvane::UI {
namespace {

constexpr int kBoardLayer = 0;  // The render layer that is drawn below every window.

// Only windows of the same uiType with a strictly higher sorting order count, so the words never
// cover themselves. Without a words window the answer is false.
bool IsLessonCovered() {
    const UIWindowBase* words = Windows().GetUI(WindowKeys::GuideInfoView);
    return words && std::ranges::any_of(Windows().OpenedWindows(), [words](const UIWindowBase* other) {
               return other->uiType == words->uiType &&
                      other->canvas().sortingOrder > words->canvas().sortingOrder;
           });
}

}  // namespace

void LevelGuides::Bind(Fields& fields) {
    fields(FIELD(guideNode));
    fields(FIELD(guideNodeMask));
    fields(FIELD(guide16MaskTop));
    fields(FIELD(guide16MaskBottom));
    fields("hintButton", mHint.button);
    fields("hintGuideArrow", mHint.arrow);
    fields("shuffleButton", mShuffle.button);
    fields("shuffleGuideArrow", mShuffle.arrow);
    fields("bombButton", mBomb.button);
    fields("bombGuideArrow", mBomb.arrow);
    fields("flashLightButton", mLight.button);
    fields("lightGuideArrow", mLight.arrow);
}

void LevelGuides::GuideLevel4Start() {
    if (!Player().Level4GuideEnd()) Begin("UI_GUIDE_HINT", {&mShuffle, &mHint});
}

void LevelGuides::GuideLevel10Start() {
    if (!Player().Level10GuideEnd()) Begin("UI_GUIDE_BOMB", {&mBomb});
}

void LevelGuides::GuideLevel12Start() {
    if (!Player().Level12GuideEnd()) Begin("UI_GUIDE_LIGHT", {&mLight});
}

void LevelGuides::GuideLevel16Start() {
    // This record is a step number, not a flag: any step but 0 keeps the lesson from starting.
    if (Player().Level16GuideStep() != 0) return;
    Begin("UI_GUIDE_FLOWER", {});
    // Has to follow Begin, which switches the mask's raycast target on.
    guideNodeMask->raycastTarget = false;  // The two tiles are tapped through it.
    guide16MaskTop->SetActive(true);
    guide16MaskBottom->SetActive(true);
    GameManager::Instance().Hilight2TilesInLevel16();
}

void LevelGuides::GuideLevel16End() {
    guide16MaskTop->SetActive(false);
    guide16MaskBottom->SetActive(false);
    End({&mLight});
}

void LevelGuides::Learn(ItemType item) {
    UserProxy& player = Player();
    // Hint and Shuffle share one lesson, so using either ends it for both. Once the record is set,
    // further uses match no branch and change nothing.
    if ((item == ItemType::Hint || item == ItemType::Shuffle) && !player.Level4GuideEnd()) {
        GuideLevel4End();
        player.SetLevel4GuideEnd(true);
    } else if (item == ItemType::Bomb && !player.Level10GuideEnd()) {
        GuideLevel10End();
        player.SetLevel10GuideEnd(true);
    } else if (item == ItemType::Light && !player.Level12GuideEnd()) {
        GuideLevel12End();
        player.SetLevel12GuideEnd(true);
    }
}

void LevelGuides::HideAll() {
    for (SceneObject* node : {guideNode.Get(), guide16MaskTop.Get(), guide16MaskBottom.Get()}) {
        node->SetActive(false);
    }
    // Works without knowing which lesson is on, because Hide skips the layer reset for a button
    // that is not raised.
    for (Pointer* pointer : {&mHint, &mShuffle, &mBomb, &mLight}) pointer->Hide();
}

// What a lesson lifts outranks ordinary windows, so it steps back while one of them covers the lesson.
void LevelGuides::LateUpdate() {
    if (!guideNode->ActiveSelf()) return;
    const bool covered = IsLessonCovered();
    // The exchange stores the new state and yields the old one, so the work below runs only in the
    // frame where the cover comes or goes.
    if (std::exchange(mCovered, covered) == covered) return;
    for (Pointer* pointer : {&mHint, &mShuffle, &mBomb, &mLight}) {
        if (pointer->raised) pointer->raised->SetEnabled(!covered);
    }
    const GameManager& game = GameManager::Instance();
    for (Tile* tile : game.GetAllTiles()) {
        if (game.IsLevel16GuideTile(tile)) {
            CorvaneAPIExtension::SetChildrenLayer(tile, covered ? kBoardLayer : kUILayer);
        }
    }
}

void LevelGuides::Begin(const char* textKey, Pointers pointers) {
    guideNode->SetActive(true);
    guideNodeMask->raycastTarget = true;
    // A true left from an earlier lesson would make LateUpdate see no change, and so do nothing,
    // if a window already covers this one.
    mCovered = false;
    Windows().OpenUIWindow(WindowKeys::GuideInfoView, kInstant).Refresh({I18N::T(textKey)});
    for (Pointer* pointer : pointers) pointer->Show();
}

void LevelGuides::End(Pointers pointers) {
    guideNode->SetActive(false);
    Windows().CloseUIWindow(WindowKeys::GuideInfoView, kInstant);
    for (Pointer* pointer : pointers) pointer->Hide();
}

void LevelGuides::Pointer::Show() {
    arrow->SetActive(true);
    // Kept so that LateUpdate can switch this canvas and Hide can return it to its layer.
    raised = &CorvaneAPIExtension::GetComponentExt<Canvas>(button);
    CorvaneAPIExtension::SetLayer(raised, "TopBar", 0);
}

void LevelGuides::Pointer::Hide() {
    arrow->SetActive(false);
    if (raised) CorvaneAPIExtension::ResetLayer(raised, "GameUI", 0);
    // Marks the button as lowered, so LateUpdate passes it over and a second Hide leaves the layer
    // alone.
    raised = nullptr;
}

}  // namespace Corvane::UI
