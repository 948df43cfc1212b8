/// What the win screens of a level and of a daily challenge share (template piece `win_screen`): the
/// title, the points medal, the entries of the timed features and the button that leads on.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "game/play/WonBoard.h"
#include "screens/game/widgets/CoinAndTicketBarUI.h"
#include "screens/game/widgets/GoldenRushEntry.h"
#include "screens/game/widgets/PassEntry.h"

namespace Corvane::UI {

class WinScreen : public UIWindowBase {
public:
    Ref<Image> bg;
    Ref<CoinAndTicketBarUI> barUI;
    Ref<Transform> titleNode;
    Ref<Text> scoreText;
    Ref<Transform> sunNode;  ///< The points medal.
    Ref<Transform> sunLightNode;
    Ref<Transform> pointRectTrans;
    Ref<Text> pointText;
    Ref<Text> goldenRushCollectNum;  ///< The golden tiles of this board; its parent is their plate.
    Ref<Button> nextLevelBtn;
    Ref<PassEntry> passEntry;
    Ref<Button> passEntryBtn;
    Ref<GoldenRushEntry> goldenRushEntry;
    Ref<Button> activityEntry;
    Ref<Transform> topTrans, sunTrans, bottomTrans;  ///< Marks between which the layout is spread.

    void Bind(Fields& fields) override;
    void OnOpen() override;
    /// Covers the screen with the theme, puts the title between the top and the medal, and, while on top,
    /// shows a banner ad on a tall screen only.
    void LayOut() override;
    void OnClose() override;
    bool OnBackPressed() override { return true; }  // Only its buttons lead on.

    /// Adds any golden tiles of the board that are still to be counted to the event's total, and shows
    /// them beside the points.
    void BankGoldenTiles();

protected:
    static constexpr float kPopSeconds = 0.6f;

    /// Gives the golden tiles of the won board that are still to be counted, and forgets them.
    virtual int TakeGoldenTiles() = 0;

    /// Lasts until the next opening: a sequence runs to its end also when the player leaves early.
    const Scope& Opening() const { return mOpening; }

    /// Grows a node from nothing; until then it is not seen.
    static Tween PopIn(Node node);
    static bool IsTallScreen();
    /// In canvas units from the middle of the screen.
    static float HeightOf(Node node);
    /// The same where it stands once `grown`, an ancestor that grows in from nothing, has its full size.
    static float HeightOf(Node node, const Transform& grown);

    /// Shows the entries, the score and the player's theme as they were before the win, and sounds the
    /// fanfare.
    void PresentWin(const WonBoard& win);
    /// Appends the second in which the medal lights up and the points and the pass run on to the win's.
    void AppendPoints(const Sequence& sequence);
    /// Appends the arrival of the next-level button.
    void AppendButton(const Sequence& sequence);

private:
    void ShowGoldenTiles(int tiles);
    void ShowPoints();
    void PlayButtonEffect();

    Scope mOpening;
};

/// The base of both screens' mediators; it keeps the entries up to date.
template <class Window>
class WinScreenMediator : public WindowMediator<Window> {
public:
    explicit WinScreenMediator(Window& view) : WindowMediator<Window>(view) {
        WhileShown(NotiName::UPDATE_PASS_STAGE_PROGRESS, [&view] { view.passEntry->UpdateStageProgress(); });
        WhileShown(NotiName::UPDATE_UNCOLLECT_PASS_NUM, [&view] { view.passEntry->UpdateBadge(); });
        WhileShown(NotiName::UPDATE_GOLDEN_RUSH_RED_TIP, [&view] { view.BankGoldenTiles(); });
        WhileShown(NotiName::UPDATE_ACTIVITY_CAN_COLLECT_NUM,
                   [&view] { view.goldenRushEntry->UpdateBadge(); });
    }

protected:
    void WhileShown(std::string_view notification, Action handler) {
        this->On(notification, [this, handler = std::move(handler)] {
            if (this->View().ActiveInHierarchy()) handler();
        });
    }
};

}  // namespace Corvane::UI
