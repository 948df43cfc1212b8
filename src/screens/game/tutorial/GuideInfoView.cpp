/*
 * Shows the text of a lesson in one of two boxes, which a table picks by level. A refresh writes
 * the text, places the box for the player's current level and then rebuilds the layout, while
 * `UPDATE_GUIDE_TEXT` changes the words alone. Both buttons lead to `GotIt`, which reports the end
 * of a lesson if its flag is not yet set and closes the window.
 */
#include "screens/game/tutorial/GuideInfoView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "framework/constants/ConstDefine.h"
#include "framework/i18n/I18N.h"
#include "framework/ui/UIManager.h"
#include "player/UserProxy.h"

namespace Corvane::UI {
namespace {

constexpr float kJapaneseMinFontSize = 20.0f;
constexpr float kJapaneseMaxFontSize = 55.0f;

enum class Box { Upper, Lower };

// The sign of `y` follows the box: -305 puts the upper box below the top edge, 520 puts the lower
// one above the bottom edge.
struct Placement {
    int level;
    Box box;
    float y;  ///< From the screen's top edge for the upper box, from its bottom edge for the lower.
    bool hasButton;
};

// A row a level.
// clang-format off
constexpr Placement kPlacements[] = {
    {1, Box::Upper, -305.0f, false},
    {2, Box::Upper, -146.0f, false},
    {3, Box::Upper, -146.0f, false},
    {4, Box::Lower, 520.0f, true},
    {7, Box::Upper, -313.0f, true},
    {10, Box::Lower, 520.0f, true},
    {12, Box::Lower, 520.0f, true},
    {ConstDefine::SPECIAL_MAHJONG_GUIDE_LEVEL, Box::Upper, -15.0f, false},
    {24, Box::Lower, 520.0f, true},
};
// clang-format on

}  // namespace

void GuideInfoView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(infoTransTop));
    fields(FIELD(infoTextTop));
    fields(FIELD(specialTiles));
    fields(FIELD(gotItBtn));
    fields(FIELD(infoTransBottom));
    fields(FIELD(infoTextBottom));
    fields(FIELD(gotItBtnBottom));
    fields(FIELD(verticalLayout));
}

void GuideInfoView::OnRefresh(const UIArgs& args) {
    const std::string text = args.Get<std::string>(0);
    // An empty text leaves words, box and layout as they were.
    if (text.empty()) return;
    // The font can be null. Then, as with a font of another name, the sizes stay as they are.
    if (I18N::fontAsset && I18N::fontAsset->Name().starts_with("ja_font")) {
        infoTextTop->minFontSize = kJapaneseMinFontSize;
        infoTextTop->fontSize = kJapaneseMaxFontSize;
    }
    UpdateText(text);
    PlaceBox(Player().CurLevel());
    // Comes last, since both the new text and the switched boxes can change what has to be laid
    // out.
    Layout::RebuildNow(*verticalLayout);
}

void GuideInfoView::UpdateText(const std::string& text) {
    // Both boxes get the words, so an update need not know which of them is showing.
    infoTextTop->text = text;
    infoTextBottom->text = text;
}

void GuideInfoView::PlaceBox(int level) {
    const auto* placement = std::ranges::find(kPlacements, level, &Placement::level);
    // A level without a row, such as 5, keeps the boxes as they stand.
    if (placement == std::end(kPlacements)) return;
    const bool upper = placement->box == Box::Upper;
    // Just one box is left active, and only the button of that box is set below.
    infoTransTop->SetActive(upper);
    infoTransBottom->SetActive(!upper);
    (upper ? infoTransTop : infoTransBottom)->SetAnchoredPosition({0.0f, placement->y});
    (upper ? gotItBtn : gotItBtnBottom)->SetActive(placement->hasButton);
    specialTiles->SetActive(level == ConstDefine::SPECIAL_MAHJONG_GUIDE_LEVEL);
}

GuideInfoViewMediator::GuideInfoViewMediator(GuideInfoView& view) : WindowMediator(view) {
    OnClick(view.gotItBtn, [this] { GotIt(); });
    OnClick(view.gotItBtnBottom, [this] { GotIt(); });
    On<std::string>(NotiName::UPDATE_GUIDE_TEXT,
                    [this](const std::string& text) { View().UpdateText(text); });
}

// Each flag lets its notification out once. Levels 12 and 24 share a flag, so whichever is
// finished first sends it. Level 7 has a button but no branch here, so there the press only closes
// the window.
void GuideInfoViewMediator::GotIt() {
    UserProxy& player = Player();
    const int level = player.CurLevel();
    if (level == 4 && !player.Level4GuideEnd()) {
        SendNotification(NotiName::LEVEL_4_GUIDE_END);
        player.SetLevel4GuideEnd(true);
    } else if (level == 10 && !player.Level10GuideEnd()) {
        SendNotification(NotiName::LEVEL_10_GUIDE_END);
        player.SetLevel10GuideEnd(true);
    } else if ((level == 12 || level == 24) && !player.Level12GuideEnd()) {
        SendNotification(NotiName::LEVEL_12_GUIDE_END);
        player.SetLevel12GuideEnd(true);
    }
    Windows().CloseUIWindow<GuideInfoView>(kInstant);
}

}  // namespace Corvane::UI
