/*
 * Decides from the player's level, the purchase record and a saved timestamp whether the offer is
 * due. A positive answer saves the current time at once, so ask only when the window will really
 * be opened.
 */
#include "screens/home/shop/NoAdsHandler.h"

#include "engine/store/SaveStore.h"
#include "framework/constants/ConstDefine.h"
#include "framework/time/TimeTool.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

constexpr int kLevelsBetweenOffers = 5;
constexpr int64_t kSecondsBetweenOffers = 3 * 60 * 60;

}  // namespace

void NoAdsHandler::Init() {
    SaveStore::LoadInto(LAST_NOADS_OPEN_TIME_FLAG, mLastOpenTime);
}

void NoAdsHandler::SaveLastOpenTime() {
    mLastOpenTime = TimeTool::GetCurTimeStamp();
    SaveStore::Save(LAST_NOADS_OPEN_TIME_FLAG, mLastOpenTime);
}

bool NoAdsHandler::CheckOpenNoAds() {
    const int sinceFirst = Player().CurLevel() - ConstDefine::FIRST_NOADS_OPEN_LEVEL;
    // Counting from 16, level 21 gives 5 and passes, while 18 gives 2 and fails. The check for
    // negatives is needed because level 11 gives -5, whose remainder is also 0.
    if (Player().HasPurchasedRemoveAds() || sinceFirst < 0 || sinceFirst % kLevelsBetweenOffers != 0)
        return false;
    // The first offer, at 0, ignores the waiting time.
    if (sinceFirst > 0 && mLastOpenTime > TimeTool::GetCurTimeStamp() - kSecondsBetweenOffers) return false;
    SaveLastOpenTime();
    return true;
}

}  // namespace TileGame::Scripts
