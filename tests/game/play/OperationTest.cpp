#include <gmock/gmock.h>

#include "game/play/Operation.h"

namespace TileGame::Scripts {
namespace {

TEST(Operation, AShuffleHoldsItBackAndWhatEndsMeanwhileStaysEnded) {
    Operation operation;
    operation.Begin(OpType::Bomb);
    operation.HoldBack();
    EXPECT_TRUE(operation.Is(OpType::None));
    operation.Resume();
    EXPECT_TRUE(operation.Is(OpType::Bomb));

    operation.HoldBack();
    operation.End();  // The bomb's last pair lands behind the shuffle strip.
    operation.Resume();
    EXPECT_TRUE(operation.Is(OpType::None));

    // With nothing held back, the board's entry leaves alone what began since.
    operation.Begin(OpType::SimpleHint);
    operation.Resume();
    EXPECT_TRUE(operation.Is(OpType::SimpleHint));
}

}  // namespace
}  // namespace TileGame::Scripts
