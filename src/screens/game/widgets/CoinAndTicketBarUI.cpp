/*
 * Shows the player's coins and guards the button that opens the shop. The click is subscribed once
 * in Awake, while each OnEnable reads the coins again and reapplies justShowInfo.
 */
#include "screens/game/widgets/CoinAndTicketBarUI.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/i18n/I18N.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "game/play/GameManager.h"
#include "player/UserProxy.h"

namespace Corvane::UI {

void CoinAndTicketBarUI::Bind(Fields& fields) {
    fields(FIELD(coinNum));
    fields(FIELD(addCoinBtn));
    fields(FIELD(justShowInfo));
    fields(FIELD(exclamatoryImage));
    fields(FIELD(saleFlag));
}

void CoinAndTicketBarUI::Awake() {
    CorvaneAPIExtension::OnPointerWithSoundClickAsObservable(addCoinBtn).Subscribe(*this, [this] {
        OpenShop();
    });
}

void CoinAndTicketBarUI::OnEnable() {
    UpdateCoins();
    JustShowInfo(justShowInfo);
}

void CoinAndTicketBarUI::UpdateCoins() {
    coinNum->text = I18N::FormatN0(Player().Coins());
}

// The argument is not stored, so the next OnEnable goes back to the justShowInfo field. The sale
// flag depends on the level alone.
void CoinAndTicketBarUI::JustShowInfo(bool onlyInforms) {
    addCoinBtn->SetActive(!onlyInforms);
    saleFlag->SetActive(Player().CurLevel() >= ConstDefine::SALE_COMEOUT_LEVEL);
}

void CoinAndTicketBarUI::OpenShop() {
    const GameManager& game = GameManager::Instance();
    // A click during Init or a restricting operation is dropped before the exclamation image is
    // cleared, so the image stays.
    if (!game.Operation().LeavesPlayerFree() || game.GameState() == GameState::Init) return;
    exclamatoryImage->SetActive(false);
    Windows().OpenUIWindow(WindowKeys::ShopView, kInstant);
}

}  // namespace Corvane::UI
