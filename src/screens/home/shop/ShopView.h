/// The shop. It opens on a short panel of offers picked by what the player has lately spent; the full
/// panel behind it has every offer, and boosters for coins.
#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"

namespace Corvane::UI {

class ShopView final : public UIWindowBase {
public:
    static constexpr int kOfferSizes = 6;
    /// From the smallest offer to the largest. An offer's entry in its panel is its button's parent.
    using OfferButtons = std::array<Ref<Button>, kOfferSizes>;

    Ref<Text> coinText;
    Ref<Button> close;

    // The full panel.
    Ref<ScrollView> normalPanel;
    Ref<VerticalLayout> verticalLayoutGroup;
    Ref<Button> noAds;
    Ref<Button> passBtn;
    OfferButtons packBtns;  ///< `pack1Btn` and so on in the template.
    OfferButtons coinBtns;
    Ref<Button> bombBtn;
    Ref<Button> lightBtn;
    Ref<Button> shuffleBtn;
    Ref<Button> hintBtn;
    Ref<Button> rvBtn;

    // The short panel.
    Ref<SceneObject> morePanel;
    Ref<Button> moreBtn;
    Ref<Button> morePassBtn;
    Ref<Button> moreNoAdsBtn;
    OfferButtons morePackBtns;
    OfferButtons moreCoinBtns;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    bool OnBackPressed() override;

    void UpdateCoinText();
    void ShowMorePanel();
    /// Changes to the full panel.
    void HideMorePanel();
    void UpdatePassNodeVisible();
    void UpdateNoAdsView();

private:
    void UpdateFullPanelEntries();
    void ShowSuggestedOffers();
};

}  // namespace Corvane::UI
