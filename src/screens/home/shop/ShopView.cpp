/*
 * Switches between a short panel of suggested offers and the full list. Opening always leads to
 * the short one, whose pack and coin offers depend on the player's recent spending; HideMorePanel
 * changes to the full one. Pass and ad-removal entries follow what is still for sale and are
 * refreshed by separate methods, because purchases can happen while the shop is open.
 * ShowMorePanel also decides about the banner.
 */
#include "screens/home/shop/ShopView.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/scene/Fields.h"
#include "framework/constants/NotiName.h"
#include "framework/i18n/I18N.h"
#include "framework/scene/CustomParam.h"
#include "player/PassManager.h"
#include "player/UserProxy.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

/// The average always divides by this, however few purchases there have been.
constexpr float kRecentPurchases = 3.0f;
// The average purchases, in US dollars, from which the next larger offer is suggested.
constexpr std::array kPackSteps{4.99f, 9.99f, 19.99f, 39.99f};
// Coin offers have lower steps than packs and no minimum, so a player without purchases starts at
// the smallest one.
constexpr std::array kCoinSteps{0.99f, 3.99f, 7.99f, 14.99f};
// An index counted from 0, so the smallest pack of all is not suggested.
constexpr int kSmallestSuggestedPack = 1;
/// Height over width from which the short panel leaves room for a banner.
constexpr float kBannerScreenRatio = 1.95f;

// Field names count from 1 and the array from 0: with the prefix "pack", pack1Btn fills
// buttons[0].
void BindOffers(Fields& fields, std::string_view prefix, ShopView::OfferButtons& buttons) {
    for (int i = 0; i < ShopView::kOfferSizes; ++i) fields(fmt::format("{}{}Btn", prefix, i + 1), buttons[i]);
}

// Switches the button's parent, so that whatever surrounds the button in the offer disappears with
// it.
void ShowOffer(const Ref<Button>& button, bool shown) {
    button->transform().Parent()->SetActive(shown);
}

bool PassIsOnSale() {
    return PassManager::Instance().IsOnSale();
}

bool HasAds() {
    return !Player().HasPurchasedRemoveAds();
}

}  // namespace

void ShopView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(coinText));
    fields(FIELD(close));
    fields(FIELD(normalPanel));
    fields(FIELD(verticalLayoutGroup));
    fields(FIELD(noAds));
    fields(FIELD(passBtn));
    BindOffers(fields, "pack", packBtns);
    BindOffers(fields, "coin", coinBtns);
    fields(FIELD(bombBtn));
    fields(FIELD(lightBtn));
    fields(FIELD(shuffleBtn));
    fields(FIELD(hintBtn));
    fields(FIELD(rvBtn));
    fields(FIELD(morePanel));
    fields(FIELD(moreBtn));
    fields(FIELD(morePassBtn));
    fields(FIELD(moreNoAdsBtn));
    BindOffers(fields, "morePack", morePackBtns);
    BindOffers(fields, "moreCoin", moreCoinBtns);
}

void ShopView::OnOpen() {
    UIWindowBase::OnOpen();
    GameLogManager::Instance().SendPopupLog("ShowShop");
    UpdateCoinText();
    UpdateFullPanelEntries();
    GameLogManager::Instance().SendShowWindowLog("shop");
    ShowMorePanel();
}

// Closes without animation and returns true, having dealt with the key itself.
bool ShopView::OnBackPressed() {
    Close(kInstant);
    SendNotification(NotiName::REFRESH_BANNER);
    return true;
}

void ShopView::UpdateCoinText() {
    coinText->text = I18N::FormatN0(Player().Coins());
}

void ShopView::ShowMorePanel() {
    normalPanel->SetActive(false);
    morePanel->SetActive(true);
    ShowOffer(morePassBtn, PassIsOnSale());
    // Ad removal takes its turn here only when the pass is not on sale, so this method shows at
    // most one of the two.
    ShowOffer(moreNoAdsBtn, !PassIsOnSale() && HasAds());
    ShowSuggestedOffers();

    // A phone with a ratio of 2.0 gets the banner; one with 1.78, or a tablet of whatever ratio,
    // does not.
    const bool roomForBanner =
        !AdsManager::Instance().IsTablet() && CustomParam::Instance()->screenRatio >= kBannerScreenRatio;
    roomForBanner ? GameAdsManager::Instance().ShowBanner() : GameAdsManager::Instance().HideBanner();
}

void ShopView::ShowSuggestedOffers() {
    const std::vector<float>& recent = Player().Recently3Consume();
    // Summed in double precision, so that three equal prices average to exactly that price.
    const auto average =
        static_cast<float>(std::accumulate(recent.begin(), recent.end(), 0.0) / kRecentPurchases);
    // One purchase of 9.99 averages 3.33: no pack step is reached, so the pack at index 1 shows,
    // and one coin step is, so coins 1 and 2 show. Three of 4.99 average 4.99, which gives pack 2
    // and coins 2 and 3. An empty history gives pack 1 and coins 0 and 1.
    const auto reached = [average](float step) { return average >= step; };
    const auto pack = kSmallestSuggestedPack + std::ranges::count_if(kPackSteps, reached);
    const auto firstCoins = std::ranges::count_if(kCoinSteps, reached);
    for (int i = 0; i < kOfferSizes; ++i) {
        ShowOffer(morePackBtns[i], i == pack);
        // Two neighbouring sizes show. At most four steps can be reached, so the pair goes no
        // further than indexes 4 and 5.
        ShowOffer(moreCoinBtns[i], i == firstCoins || i == firstCoins + 1);
    }
}

void ShopView::HideMorePanel() {
    UpdateFullPanelEntries();
    morePanel->SetActive(false);
    normalPanel->SetActive(true);
    // 1 is the top of the list, so the full panel starts from its first offer.
    normalPanel->SetVerticalNormalizedPosition(1.0f);
}

void ShopView::UpdateFullPanelEntries() {
    ShowOffer(noAds, HasAds());
    ShowOffer(passBtn, PassIsOnSale());
}

void ShopView::UpdatePassNodeVisible() {
    // The pass is also sold elsewhere, and a closed shop has no say over the banner.
    if (!ActiveInHierarchy()) return;
    // ShowMorePanel sets only the short panel's entries, so the full panel's ad-removal offer is
    // refreshed here.
    ShowOffer(noAds, HasAds());
    ShowMorePanel();
}

void ShopView::UpdateNoAdsView() {
    ShowOffer(noAds, HasAds());
    ShowOffer(moreNoAdsBtn, HasAds());
}

}  // namespace Corvane::UI
