/// The coin counter at the top of a screen (template piece `coin_bar`). It refreshes itself when it is
/// shown; after that its screen calls `UpdateCoins`.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class CoinAndTicketBarUI final : public Component {
public:
    Ref<Text> coinNum;
    Ref<Button> addCoinBtn;
    bool justShowInfo = true;     ///< Hides the button that opens the shop.
    Ref<Image> exclamatoryImage;  ///< Draws the eye to that button until it has been used.
    Ref<Image> saleFlag;

    void Bind(Fields& fields) override;

    void UpdateCoins();
    void JustShowInfo(bool onlyInforms);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OpenShop();
};

}  // namespace Corvane::UI
