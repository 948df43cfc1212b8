/*
 * Deals new kinds onto the tiles still on the board, which keep their places. ShuffleTiles stores
 * the payment or holds back the operation, then a timer on the board's scope calls Redeal while
 * the loading window is up. Redeal charges, deals and starts the entry; Finish then lets the held
 * operation go on.
 */
#include "game/play/Shuffler.h"

#include <fmt/core.h>

#include <utility>

#include "engine/reactive/Timers.h"
#include "framework/constants/NotiName.h"
#include "framework/ui/UIManager.h"
#include "game/play/Play.h"

namespace TileGame::Scripts {
namespace {

using namespace UI;

constexpr float kRedealDelay = 0.7f;

Level LayoutOf(const TileLayerList& layers) {
    Level layout;
    for (const TileLayer* layer : layers) {
        LayerItem stones{.index = static_cast<int>(layout.layers.size())};
        for (const Tile* tile : layer->PresentTiles()) {
            stones.stones.push_back({fmt::format("{:.2f}", tile->X()), fmt::format("{:.2f}", tile->Y())});
        }
        layout.layers.push_back(std::move(stones));
    }
    return layout;
}

}  // namespace

void Shuffler::Reset() {
    mPay = {};  // The deal never came.
    if (std::exchange(mUnderWay, false)) Play::SendNotification(NotiName::SHUFFLE_LOADING_MOVE_OUT);
}

void Shuffler::ShuffleTiles(bool autoShuffle, const GameEvents::Payment& pay) {
    if (mUnderWay || (mPlay.mGameType != GameType::Normal && mPlay.mGameType != GameType::Calendar)) return;
    if (autoShuffle) {
        mPlay.operation.HoldBack();
    } else {
        mPay = Play::PaymentFor(ItemType::Shuffle, Guides::kHintAndShuffleLevel, pay);
    }
    ShuffleNormalGame();
}

void Shuffler::ShuffleNormalGame() {
    mUnderWay = true;
    Timers::After(mPlay.Scope(), kRedealDelay, [this] { Redeal(); });
    Windows().OpenUIWindow(WindowKeys::GameShuffleLoadingView, kInstant).Refresh();
}

void Shuffler::Redeal() {
    mPlay.mGameState = GameState::Init;
    mPlay.matcher.Deselect();

    const TileList tiles = mPlay.board.Tiles();
    TileKinds kinds;
    for (const Tile* tile : tiles) kinds.push_back(tile->Type());
    if (!tiles.empty())
        kinds = mPlay.mMahjongGenerator.GenShuffleTypeList(LayoutOf(mPlay.board.Layers()), kinds);
    const auto deal = [&] {
        // Kinds and tiles are matched by index, so the generator must give back one kind for each
        // tile; at() throws if it gives fewer.
        for (size_t i = 0; i < tiles.size(); ++i) {
            tiles[i]->Reset();
            tiles[i]->SetType(kinds.at(i));
            tiles[i]->HideGray();
        }
    };
    // A paid shuffle is paid for with the new order, and saved with it.
    if (GameEvents::Payment pay = std::exchange(mPay, {})) {
        // mPay is already empty here, so a later automatic shuffle is not charged. If the payment
        // is refused, the deal is skipped and the board enters in its old order.
        mPlay.Buy(pay, deal);
    } else {
        deal();
    }
    mPlay.starter.TileLayerEnterAnim(BoardEntry::Shuffled);
}

void Shuffler::Finish() {
    mUnderWay = false;
    mPlay.operation.Resume();
    // The bomb otherwise goes on from Matcher::OnGone, so after the wait it has to be set off
    // again here.
    if (mPlay.operation.Is(OpType::Bomb)) mPlay.bomb.ExeBomb();
}

}  // namespace TileGame::Scripts
